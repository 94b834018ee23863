/*
 * Builds the headers for the two kinds of request and passes them to BuildServiceRequest or
 * ExchangeWithService. Service requests carry a long Accept list, the main site as Referer and the
 * session cookie, which is read again at each call. Login requests carry only Host, the form
 * content type and the login User-Agent. ExtractSetCookie reads a cookie out of raw response
 * headers.
 */
#include "httpxml.h"

#include "Endpoints.h"
#include "Exchange.h"
#include "Session.h"
#include "UnescapeText.h"

#include <QCoreApplication>

namespace {

QList<HttpHeader> serviceHeaders(const QString& method)
{
    QList<HttpHeader> headers;
    // Only a non-GET request carries a form body, so only it gets the form content type header.
    if (!IsGetMethod(method))
        headers.append(FormContentTypeHeader());
    headers.append(
        {{QStringLiteral("Accept"),
          QStringLiteral("application/x-shockwave-flash,image/gif,image/x-xbitmap,image/jpeg,"
                         "image/pjpeg,application/vnd.ms-excel,application/vnd.ms-powerpoint,"
                         "application/msword,application/xaml+xml,application/x-ms-xbap,"
                         "application/x-ms-application,*/*")},
         {QStringLiteral("Referer"), MainSiteRoot()},
         {QStringLiteral("Accept-Language"), QStringLiteral("zh-cn")},
         {QStringLiteral("User-Agent"), ServiceUserAgent()},
         {QStringLiteral("Connection"), QStringLiteral("Keep-Alive")},
         {QStringLiteral("Cookie"), SessionCookie()}});
    return headers;
}

QList<HttpHeader> loginHeaders()
{
    return {{QStringLiteral("Host"), LoginHost()},
            FormContentTypeHeader(),
            {QStringLiteral("User-Agent"), LoginUserAgent()}};
}

} // namespace

HttpRequest ServiceHttpRequest(const QString& method, const QString& url, const QString& body)
{
    return BuildServiceRequest(method, url, body, serviceHeaders(method), true);
}

QString ServiceRequest(const QString& method, const QString& url, const QString& body)
{
    const auto answer = ExchangeWithService(method, url, body, serviceHeaders(method), true,
                                            QCoreApplication::translate("httpxml", "提示"));
    // A failed exchange gives no answer, and so an empty text.
    return answer ? UnescapeText(answer->body) : QString();
}

HttpRequest LoginHttpRequest(const QString& method, const QString& url, const QString& body)
{
    return BuildServiceRequest(method, url, body, loginHeaders(), false);
}

QString ExtractSetCookie(const QString& headers, const QString& name)
{
    const QString marker = QStringLiteral("Set-Cookie: ");
    const qsizetype found = headers.indexOf(marker + name);
    if (found < 0)
        return {};
    // The result starts at the cookie's name, not after it: for the line "Set-Cookie: OOFA=abc;
    // path=/" and the name "OOFA" it is "OOFA=abc".
    const qsizetype start = found + marker.size();
    qsizetype end = start;
    while (end < headers.size() && headers[end] != u';' && headers[end] != u'\r' &&
           headers[end] != u'\n')
        ++end;
    return headers.mid(start, end - start);
}

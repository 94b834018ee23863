/*
 * Sends requests to the main site with its Referer, Host and session cookie, either built for a
 * batch or exchanged at once.
 */
#include "zuancun.h"

#include "Endpoints.h"
#include "Exchange.h"
#include "Session.h"

#include <QCoreApplication>

namespace {

QList<HttpHeader> siteHeaders(const QString& method)
{
    QList<HttpHeader> headers;
    if (!IsGetMethod(method))
        headers.append(FormContentTypeHeader());
    headers.append({{QStringLiteral("Referer"), MainSiteRoot()},
                    {QStringLiteral("Host"), MainSiteHost()},
                    {QStringLiteral("Cookie"), SessionCookie()}});
    return headers;
}

} // namespace

HttpRequest SiteHttpRequest(const QString& method, const QString& url, const QString& body)
{
    return BuildServiceRequest(method, url, body, siteHeaders(method), true);
}

QString SiteRequest(const QString& method, const QString& url, const QString& body)
{
    const auto answer = ExchangeWithService(method, url, body, siteHeaders(method), true,
                                            QCoreApplication::translate("zuancun", "提示"));
    // The body is returned as received, not passed through UnescapeText as ServiceRequest's is; a
    // failed exchange gives an empty text.
    return answer ? answer->body : QString();
}

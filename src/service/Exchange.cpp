/*
 * Turns the service's operations into HTTP requests and judges their answers. BuildServiceRequest
 * fills an HttpRequest with the service time-outs and the extra certificate file.
 * ExchangeWithService sends it and lets EndedSessionRecovery send it once more with the session
 * cookie. AcceptExchange then reduces the outcome to either a status-200 answer or a message on
 * the current desktop.
 */
#include "Exchange.h"

#include "Endpoints.h"
#include "ServiceSettings.h"
#include "SessionEnd.h"
#include "TransportFailure.h"
#include "platform/Desktop.h"
#include "platform/HttpTransport.h"

#include <QCoreApplication>

bool IsGetMethod(const QString& method)
{
    return method == QLatin1StringView("GET");
}

HttpHeader FormContentTypeHeader()
{
    return {QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded")};
}

HttpRequest BuildServiceRequest(const QString& method, const QString& url, const QString& body,
                                QList<HttpHeader> headers, bool followRedirects)
{
    HttpRequest request;
    // Every other text, such as "get", "PUT" or an empty one, becomes POST.
    request.method = IsGetMethod(method) ? HttpMethod::Get : HttpMethod::Post;
    request.url = url;
    request.headers = std::move(headers);
    request.body = body.toUtf8();
    request.followRedirects = followRedirects;
    request.timeouts = ServiceTimeouts();
    request.extraCertificateFile = TrustedCertificateFile();
    return request;
}

QString ExchangeFailureText(const HttpResult& result)
{
    // A failed transfer is described by its failure whatever its status holds, so this check comes
    // before the status check.
    if (result.failed())
        return QCoreApplication::translate("Exchange", "错误原因:%1")
            .arg(TransportFailureText(result));
    // Any status but 200 is an error here, including an unfollowed redirect. For example, 500
    // gives "Http错误代码:500".
    if (result.status != 200)
        return QCoreApplication::translate("Exchange", "Http错误代码:%1").arg(result.status);
    return {};
}

bool AcceptExchange(const HttpResult& result, const QString& failureTitle)
{
    const QString text = ExchangeFailureText(result);
    if (text.isEmpty())
        return true;
    // The user asked for the end; telling them of it again would only be in the way.
    if (result.failure == HttpFailure::Cancelled)
        return false;
    // The caller's failureTitle is used for a transport failure, and "提示" for a non-200 status.
    CurrentDesktop().showMessage(
        text, result.failed() ? failureTitle : QCoreApplication::translate("Exchange", "提示"),
        Desktop::Icon::Information);
    return false;
}

std::optional<HttpResult> ExchangeWithService(const QString& method, const QString& url,
                                              const QString& body, QList<HttpHeader> headers,
                                              bool followRedirects, const QString& failureTitle)
{
    const HttpRequest request =
        BuildServiceRequest(method, url, body, std::move(headers), followRedirects);
    HttpResult result = SendHttpRequest(request);
    EndedSessionRecovery recovery;
    // sendAgain decides whether the ended session is worth one resend. The second call's return is
    // ignored, so there is never a third send; it only lets the recovery judge the retried answer.
    if (recovery.sendAgain(request, result)) {
        // The resend is the original request with the session cookie applied by WithSessionCookie.
        result = SendHttpRequest(WithSessionCookie(request));
        recovery.sendAgain(request, result);
    }
    // The renewal has told the user that the session ended; a status message would repeat it.
    if (recovery.ended() || !AcceptExchange(result, failureTitle))
        return std::nullopt;
    return result;
}

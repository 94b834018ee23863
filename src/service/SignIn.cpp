/*
 * Posts the account form to the login address and reads the session cookie out of the answer's
 * Set-Cookie headers; the caller decides whether to install it. ShowSignInProblem turns a result
 * without a session into a message for the user.
 */
#include "SignIn.h"

#include "Endpoints.h"
#include "Exchange.h"
#include "httpxml.h"
#include "platform/Desktop.h"
#include "platform/HttpTransport.h"
#include "qita.h"

#include <QCoreApplication>

namespace {

QString loginBody(const QString& account, const QString& password)
{
    // Account and password are UTF-8 percent-encoded, while the goto address is appended as it
    // stands.
    return QStringLiteral("login[account]=") + EncodeUtf8Percent(account) +
           QStringLiteral("&login[passwd]=") + EncodeUtf8Percent(password) +
           QStringLiteral("&login[time]=on&goto=") + MainSiteAddress();
}

} // namespace

SignInResult SignIn(const QString& account, const QString& password)
{
    SignInResult result{SignInOutcome::Failed,
                        {},
                        SendHttpRequest(LoginHttpRequest(QStringLiteral("POST"), LoginAddress(),
                                                         loginBody(account, password)))};
    if (result.answer.failed() || result.answer.status != 200)
        return result;
    result.cookie = ExtractSetCookie(result.answer.headers, QStringLiteral("OOFA"));
    // A 200 without the cookie means the service turned the credentials down, not that the request
    // failed.
    result.outcome = result.cookie.isEmpty() ? SignInOutcome::Refused : SignInOutcome::SignedIn;
    return result;
}

void ShowSignInProblem(const SignInResult& result)
{
    if (result.outcome == SignInOutcome::Refused)
        CurrentDesktop().showMessage(
            LoginRefusedText(), QCoreApplication::translate("SignIn", "错误"), Desktop::Icon::None);
    else if (result.outcome == SignInOutcome::Failed)
        AcceptExchange(result.answer, QCoreApplication::translate("SignIn", "提示1"));
}

QString LoginRefusedText()
{
    return QCoreApplication::translate("SignIn", "登陆失败！请确认账户和密码");
}

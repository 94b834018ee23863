/*
 * Handles interactive sign-in for the window. It checks that both fields are filled, posts the
 * login form and shows a message box on a problem. Whatever cookie comes back is stored as the
 * session. SignInAndList then lists the root folder of the given browser.
 */
#include "Login.h"

#include "FileBrowser.h"
#include "platform/Desktop.h"
#include "service/Endpoints.h"
#include "service/Session.h"
#include "service/httpxml.h"
#include "service/qita.h"

#include <QCoreApplication>

namespace {

void showLoginError(const QString& text)
{
    CurrentDesktop().showMessage(text, QCoreApplication::translate("Login", "错误"),
                                 Desktop::Icon::None);
}

} // namespace

QString LoginBody(const QString& account, const QString& password)
{
    // Account and password are percent-encoded as UTF-8; the goto address is appended as it is.
    return QStringLiteral("login[account]=") + EncodeUtf8Percent(account) +
           QStringLiteral("&login[passwd]=") + EncodeUtf8Percent(password) +
           QStringLiteral("&login[time]=on&goto=") + MainSiteAddress();
}

QString LoginRefusedText()
{
    return QCoreApplication::translate("Login", "登陆失败！请确认账户和密码");
}

LoginOutcome SignIn(const QString& account, const QString& password)
{
    if (account.isEmpty() || password.isEmpty()) {
        showLoginError(QCoreApplication::translate("Login", "请填写账号和密码！"));
        return LoginOutcome::MissingCredentials;
    }
    const QString cookie =
        LoginRequest(QStringLiteral("POST"), LoginAddress(), LoginBody(account, password));
    // The text "false" marks a refusal. Any other text is stored as the session cookie, including
    // empty text, which yields SignedOut.
    if (cookie == QLatin1String("false")) {
        showLoginError(LoginRefusedText());
        return LoginOutcome::Refused;
    }
    SetSessionCookie(cookie);
    return cookie.isEmpty() ? LoginOutcome::SignedOut : LoginOutcome::SignedIn;
}

LoginOutcome SignInAndList(const QString& account, const QString& password, FileBrowser& browser)
{
    const LoginOutcome outcome = SignIn(account, password);
    // A SignedOut outcome still clears the list and goes to the root; only a missing field or a
    // refusal leaves the browser untouched.
    if (outcome == LoginOutcome::MissingCredentials || outcome == LoginOutcome::Refused)
        return outcome;
    // Forgetting the held response lets the root listing show again after a
    // second login, even when it reads the same as before.
    browser.clearListing();
    browser.GoRoot();
    return outcome;
}

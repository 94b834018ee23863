/*
 * Renews an ended session for a kept account without showing anything. The constructor registers
 * the object with SetSessionRenewal, and the destructor clears that registration, so destroying
 * any KeptLogin leaves no renewal registered. keep stores the account and password that renew
 * later signs in with, and reportEnded calls the callback given at construction.
 */
#include "KeptLogin.h"

#include "Login.h"
#include "platform/HttpTransport.h"
#include "service/Endpoints.h"
#include "service/Session.h"
#include "service/httpxml.h"

SecretKey AccountSecretKey(const QString& account, SecretKind kind)
{
    return {MainSiteAddress(), account, kind};
}

QString SignInSilently(const QString& account, const QString& password)
{
    const HttpResult answer = SendHttpRequest(
        LoginHttpRequest(QStringLiteral("POST"), LoginAddress(), LoginBody(account, password)));
    // Any transport failure or status other than 200 gives empty text, which renew reads as a
    // failed sign-in.
    if (answer.failed() || answer.status != 200)
        return {};
    return ExtractSetCookie(answer.headers, QStringLiteral("OOFA"));
}

KeptLogin::KeptLogin(std::function<void()> ended) : m_ended(std::move(ended))
{
    SetSessionRenewal(this);
}

KeptLogin::~KeptLogin()
{
    SetSessionRenewal(nullptr);
}

void KeptLogin::keep(const QString& account, const QString& password)
{
    m_account = account;
    m_password = password;
}

bool KeptLogin::renew()
{
    if (m_account.isEmpty())
        return false;
    // A password given to keep is used first. The keyring is read only when that is empty, and a
    // keyring that has no password or cannot be read gives empty text and so false.
    QString password = m_password;
    if (password.isEmpty())
        password = CurrentSecretStore()
                       .read(AccountSecretKey(m_account, SecretKind::Password))
                       .secret.value_or(QString());
    if (password.isEmpty())
        return false;
    const QString cookie = SignInSilently(m_account, password);
    if (cookie.isEmpty())
        return false;
    SetSessionCookie(cookie);
    // The next run starts from the new session; a keyring that cannot keep it changes nothing.
    CurrentSecretStore().write(AccountSecretKey(m_account, SecretKind::SessionCookie), cookie);
    return true;
}

void KeptLogin::reportEnded()
{
    if (m_ended)
        m_ended();
}

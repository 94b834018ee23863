/*
 * Silently signs one account in again when the service ends its session. renew() uses the kept
 * password, or else the one the keyring holds, and then installs and stores the new cookie.
 * reportEnded() passes a final failure on to the callback. The object registers itself as the
 * process-wide session renewal when constructed and clears that registration when destroyed.
 */
#include "KeptLogin.h"

#include "Endpoints.h"
#include "Session.h"
#include "SignIn.h"

SecretKey AccountSecretKey(const QString& account, SecretKind kind)
{
    return {MainSiteAddress(), account, kind};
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
    // An empty kept password means keep() was given none, and only then is the keyring entry read;
    // a keyring with no entry ends in false.
    QString password = m_password;
    if (password.isEmpty())
        password = CurrentSecretStore()
                       .read(AccountSecretKey(m_account, SecretKind::Password))
                       .secret.value_or(QString());
    if (password.isEmpty())
        return false;
    const SignInResult signIn = SignIn(m_account, password);
    if (signIn.outcome != SignInOutcome::SignedIn)
        return false;
    SetSessionCookie(signIn.cookie);
    // The next run starts from the new session; a keyring that cannot keep it changes nothing.
    CurrentSecretStore().write(AccountSecretKey(m_account, SecretKind::SessionCookie),
                               signIn.cookie);
    return true;
}

void KeptLogin::reportEnded()
{
    if (m_ended)
        m_ended();
}

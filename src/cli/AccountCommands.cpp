/*
 * Handles accounts on the command line. login signs in and keeps the session cookie, and
 * optionally the password, in the OS keyring; logout removes both. StartSession gives ls and
 * export a session, trying in order the environment password, a kept cookie, a kept password and a
 * typed one. Every sign-in goes through signIn, which reports problems and sets the session cookie
 * only on success. Problems go through ReportProblem, whose return value becomes the exit code.
 */
#include "AccountCommands.h"

#include "ExitCodes.h"
#include "Password.h"
#include "Voice.h"
#include "service/KeptLogin.h"
#include "service/Session.h"
#include "service/SignIn.h"

#include <QCoreApplication>

namespace {

constexpr int Failed = FailedExitCode;

int fail(const QString& problem, int exitCode = Failed)
{
    return ReportProblem(problem, exitCode);
}

std::optional<QString> storedSecret(const QString& account, SecretKind kind)
{
    return CurrentSecretStore().read(AccountSecretKey(account, kind)).secret;
}

// Signs in with `password`, saying what the window's login shows, and holds the session.
SignInOutcome signIn(const QString& account, const QString& password)
{
    const SignInResult result = SignIn(account, password);
    ShowSignInProblem(result);
    if (result.outcome == SignInOutcome::SignedIn)
        SetSessionCookie(result.cookie);
    return result.outcome;
}

int exitCodeOf(SignInOutcome outcome)
{
    return outcome == SignInOutcome::SignedIn ? 0 : Failed;
}

// A mistyped password is asked for again, as sudo does, up to this many tries in all.
constexpr int PasswordTries = 3;

// Signs in with the password ReadPassword gives; one typed on the terminal that the service
// refuses is asked for again. The password that signed in, or nothing with `exitCode` set after
// saying why.
std::optional<QString> signInWithReadPassword(const QString& account, int& exitCode)
{
    // Only a password typed at the terminal is asked for again; a password from the environment
    // would just be sent unchanged a second time.
    const bool typed = qEnvironmentVariable(PasswordVariable).isEmpty();
    // A refusal on tries 1 and 2 asks again. A third refusal, or any outcome other than a refusal,
    // returns nothing with exitCode already set to Failed. A ReadPassword failure returns
    // UsageExitCode instead.
    for (int tries = 1;; ++tries) {
        QString problem;
        const std::optional<QString> password = ReadPassword(account, problem);
        if (!password) {
            exitCode = fail(problem, UsageExitCode);
            return std::nullopt;
        }
        const SignInOutcome outcome = signIn(account, *password);
        exitCode = exitCodeOf(outcome);
        if (outcome == SignInOutcome::SignedIn)
            return password;
        if (outcome != SignInOutcome::Refused || !typed || tries == PasswordTries)
            return std::nullopt;
    }
}

} // namespace

QString EndedSessionProblem(const QString& account)
{
    return QCoreApplication::translate(
               "AccountCommands",
               "the session for %1 has ended: run zorbel-extract login --account=%1")
        .arg(account);
}

int RunLogin(const SubcommandOptions& options)
{
    SecretStore& store = CurrentSecretStore();
    // Checked before a password is asked for, so nothing is typed for a session that could not be
    // kept.
    if (const QString reason = store.unavailableReason(); !reason.isEmpty())
        return fail(QCoreApplication::translate("AccountCommands",
                                                "no OS keyring to keep the session in: %1; set "
                                                "the environment variable %2 for each run instead")
                        .arg(reason, QLatin1String(PasswordVariable)));
    int exitCode = 0;
    const std::optional<QString> password = signInWithReadPassword(options.account, exitCode);
    if (!password)
        return exitCode;
    const SecretKey passwordKey = AccountSecretKey(options.account, SecretKind::Password);
    // The cookie is written first, and the password is written or removed only if that succeeded.
    // Without savePassword, an earlier kept password is removed, so the keyring never keeps one
    // the user did not ask for this time.
    QString error =
        store.write(AccountSecretKey(options.account, SecretKind::SessionCookie), SessionCookie());
    if (error.isEmpty())
        error =
            options.savePassword ? store.write(passwordKey, *password) : store.remove(passwordKey);
    if (!error.isEmpty())
        return fail(QCoreApplication::translate("AccountCommands", "signed in, but %1").arg(error));
    Say(options.savePassword
            ? QCoreApplication::translate(
                  "AccountCommands",
                  "signed in as %1; session kept in the keyring; password kept too")
                  .arg(options.account)
            : QCoreApplication::translate("AccountCommands",
                                          "signed in as %1; session kept in the keyring")
                  .arg(options.account));
    return 0;
}

int RunLogout(const SubcommandOptions& options)
{
    SecretStore& store = CurrentSecretStore();
    QStringList removed;
    // The cookie comes first; an error on it returns before the password is touched.
    for (const SecretKind kind : {SecretKind::SessionCookie, SecretKind::Password}) {
        const SecretKey key = AccountSecretKey(options.account, kind);
        const SecretRead read = store.read(key);
        // A read problem is reported instead of attempting removal. Otherwise removal runs even
        // when nothing was read.
        const QString error = read.problem.isEmpty() ? store.remove(key) : read.problem;
        if (!error.isEmpty())
            return fail(QCoreApplication::translate("AccountCommands",
                                                    "cannot remove what is kept for %1: %2")
                            .arg(options.account, error));
        // Only secrets that existed before removal are named in the message.
        if (read.secret)
            removed.append(kind == SecretKind::Password
                               ? QCoreApplication::translate("AccountCommands", "the password")
                               : QCoreApplication::translate("AccountCommands", "the session"));
    }
    if (removed.isEmpty())
        Say(QCoreApplication::translate("AccountCommands", "nothing was kept for %1 in the keyring")
                .arg(options.account));
    else
        Say(QCoreApplication::translate("AccountCommands",
                                        "removed %1 kept for %2 from the keyring")
                .arg(removed.join(QCoreApplication::translate("AccountCommands", " and ")),
                     options.account));
    return 0;
}

int StartSession(const SubcommandOptions& options, KeptLogin& kept)
{
    const QString& account = options.account;
    // The environment password signs in on every run. It is also kept with the account, so renew
    // can sign in again without the keyring.
    if (const QString given = qEnvironmentVariable(PasswordVariable); !given.isEmpty()) {
        kept.keep(account, given);
        return exitCodeOf(signIn(account, given));
    }
    // No password is given here; when KeptLogin's kept password is empty, renew falls back to the
    // keyring's password.
    kept.keep(account);
    // A kept cookie is set without a request, so whether it still works shows only on the first
    // real request.
    if (const std::optional<QString> cookie = storedSecret(account, SecretKind::SessionCookie)) {
        SetSessionCookie(*cookie);
        return 0;
    }
    if (const std::optional<QString> stored = storedSecret(account, SecretKind::Password)) {
        const int exitCode = exitCodeOf(signIn(account, *stored));
        // The fresh cookie is written back so the next run can skip signing in. A failed write is
        // ignored, because the session is already held.
        if (exitCode == 0)
            CurrentSecretStore().write(AccountSecretKey(account, SecretKind::SessionCookie),
                                       SessionCookie());
        return exitCode;
    }
    int exitCode = 0;
    // The typed password is kept in memory, so renew can use it even though the keyring does not
    // hold it.
    if (const std::optional<QString> typed = signInWithReadPassword(account, exitCode))
        kept.keep(account, *typed);
    return exitCode;
}

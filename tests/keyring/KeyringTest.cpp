// Against a real Secret Service that run-keyring-tests.sh starts; nothing here runs without it.
#include "CaseName.h"
#include "DemoServiceFixture.h"
#include "ProgramRun.h"
#include "app/WindowMemory.h"
#include "app/frmTest.h"
#include "platform/KeychainSecretStore.h"
#include "service/KeptLogin.h"
#include "service/Session.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace {

// The account and password the demo service accepts for a sign-in.
const QString Password = DemoService::password();
const QString Account = DemoService::account();

// Runs the program against the fixture's demo service and reads the keyring directly to see what
// each command kept or removed.
class KeyringTest : public DemoServiceFixture
{
protected:
    void SetUp() override
    {
        DemoServiceFixture::SetUp();
        // Fails every test at once when no Secret Service answers, rather than letting later
        // checks fail one by one.
        ASSERT_EQ(KeychainSecretStore().unavailableReason(), QString())
            << "run through run-keyring-tests.sh, which starts a Secret Service";
        // A logout first removes any session or password that an earlier test kept, and forgetting
        // the traffic makes request counts start from zero.
        ASSERT_EQ(run({"logout"}, std::nullopt).exitCode, 0);
        forgetTraffic();
    }

    // Adds the account and the service's address to every command, so each run talks to this
    // fixture's service; nullopt gives the program no password.
    ProgramRun run(QStringList arguments, const std::optional<QString>& password)
    {
        arguments << QStringLiteral("--account=") + Account
                  << QStringLiteral("--service=") + service.baseUrl();
        return RunProgram(arguments, password);
    }

    qsizetype signIns() const
    {
        // Counts the login requests the service has received since the traffic was last forgotten.
        return service.requestTargets({DemoService::Endpoint::Login}).size();
    }

    // Reads straight from the keyring, giving "(none)" where nothing is kept, so that expectations
    // compare a single text.
    QString stored(SecretKind kind)
    {
        return KeychainSecretStore()
            .read({service.baseUrl(), Account, kind})
            .secret.value_or(QStringLiteral("(none)"));
    }
};

// Both kinds are kept for the same service and a non-ASCII account as separate items: removing the
// password leaves the cookie readable.
TEST_F(KeyringTest, KeepsReadsAndRemovesEachKindApart)
{
    KeychainSecretStore keyring;
    const SecretKey cookie{service.baseUrl(), QStringLiteral("张三"), SecretKind::SessionCookie};
    const SecretKey password{service.baseUrl(), QStringLiteral("张三"), SecretKind::Password};
    ASSERT_EQ(keyring.write(cookie, QStringLiteral("OOFA=1")), QString());
    ASSERT_EQ(keyring.write(password, QStringLiteral("密码 1")), QString());
    EXPECT_EQ(keyring.read(cookie).secret, QStringLiteral("OOFA=1"));
    EXPECT_EQ(keyring.read(password).secret, QStringLiteral("密码 1"));

    EXPECT_EQ(keyring.remove(password), QString());
    // Once removed, a read gives neither a secret nor a problem, so absence is not an error.
    EXPECT_EQ(keyring.read(password).secret, std::nullopt);
    EXPECT_EQ(keyring.read(password).problem, QString());
    EXPECT_EQ(keyring.remove(password), QString()) << "nothing to remove is no failure";
    EXPECT_EQ(keyring.read(cookie).secret, QStringLiteral("OOFA=1"));
    EXPECT_EQ(keyring.remove(cookie), QString());
}

// A login without --save-password keeps only the session; the listing after it must use that
// session and send no login request.
TEST_F(KeyringTest, ListAfterLoginSendsNoSignIn)
{
    ASSERT_EQ(run({"login"}, Password).exitCode, 0);
    EXPECT_EQ(signIns(), 1);
    // No password is kept unless it is asked for.
    EXPECT_EQ(stored(SecretKind::Password), QStringLiteral("(none)"));
    forgetTraffic();

    const ProgramRun listed = run({"ls", "--quiet"}, std::nullopt);

    EXPECT_EQ(listed.exitCode, 0) << listed.err.constData();
    EXPECT_TRUE(QString::fromUtf8(listed.out).contains(QStringLiteral("相册 2012/")));
    EXPECT_EQ(signIns(), 0);
    // Listing requests were still sent, so the listing really reached the service on the kept
    // session.
    EXPECT_FALSE(listingTargets().isEmpty());
}

// Each says whom it signed in and what it kept, or what it removed.
TEST_F(KeyringTest, LoginAndLogoutSayWhatTheyKeptAndRemoved)
{
    const QByteArray name = Account.toUtf8();
    // The steps run in order and each depends on the one before: the first logout finds nothing
    // because SetUp already logged out, and each later logout removes what the login just before
    // it kept.
    const struct
    {
        QStringList arguments;
        std::optional<QString> password;
        QByteArray said;
    } steps[] = {
        {{"logout"},
         std::nullopt,
         "zorbel-extract: nothing was kept for " + name + " in the keyring\n"},
        {{"login"},
         Password,
         "zorbel-extract: signed in as " + name + "; session kept in the keyring\n"},
        {{"logout"},
         std::nullopt,
         "zorbel-extract: removed the session kept for " + name + " from the keyring\n"},
        {{"login", "--save-password"},
         Password,
         "zorbel-extract: signed in as " + name +
             "; session kept in the keyring; password kept too\n"},
        {{"logout"},
         std::nullopt,
         "zorbel-extract: removed the session and the password kept for " + name +
             " from the keyring\n"},
    };
    // Each step must succeed, say exactly its line on standard error and print nothing on standard
    // output.
    for (const auto& step : steps) {
        const ProgramRun done = run(step.arguments, step.password);
        EXPECT_EQ(done.exitCode, 0) << qPrintable(step.arguments.join(' '));
        EXPECT_EQ(done.err, step.said) << qPrintable(step.arguments.join(' '));
        EXPECT_TRUE(done.out.isEmpty());
    }
}

// A keyring manager shows each item by what it holds; the attributes stay QtKeychain's, so
// items kept before are still found.
TEST_F(KeyringTest, ItemsAreLabelledForAPerson)
{
    ASSERT_EQ(run({"login", "--save-password"}, Password).exitCode, 0);
    // secret-tool says labels on standard output, attributes on standard error; the secrets it
    // shows are left out of what the test may print.
    QProcess search;
    // Merged so that labels and attributes are searched as one text.
    search.setProcessChannelMode(QProcess::MergedChannels);
    search.start(QStringLiteral("secret-tool"),
                 {"search", "--all", "server", QString::fromLatin1(KeyringService)});
    ASSERT_TRUE(search.waitForFinished(30000));
    QStringList lines = QString::fromUtf8(search.readAll()).split(u'\n');
    // Secret lines are dropped so that a failure message never prints the password or the cookie.
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("secret = ")); });
    const QString found = lines.join(u'\n');
    // The label names host and port, while the attribute below keeps the full base URL.
    const QString host = QUrl(service.baseUrl()).authority();
    for (const QString& kind : {QStringLiteral("session"), QStringLiteral("password")}) {
        EXPECT_TRUE(found.contains(
            QStringLiteral("label = zorbel-extract %1 for %2@%3\n").arg(kind, Account, host)))
            << qPrintable(found);
    }
    EXPECT_TRUE(found.contains(
        QStringLiteral("attribute.user = password:%1@%2\n").arg(Account, service.baseUrl())))
        << qPrintable(found);
    // The password item found by its attributes holds the password itself.
    EXPECT_EQ(stored(SecretKind::Password), Password);
}

// After a logout that removes both kinds, a listing run without a terminal has no password to sign
// in with, so it must stop without sending a single request.
TEST_F(KeyringTest, ListAfterLogoutWithoutTerminalHasNoPassword)
{
    ASSERT_EQ(run({"login", "--save-password"}, Password).exitCode, 0);
    EXPECT_EQ(stored(SecretKind::Password), Password);
    ASSERT_EQ(run({"logout"}, std::nullopt).exitCode, 0);
    EXPECT_EQ(stored(SecretKind::SessionCookie), QStringLiteral("(none)"));
    EXPECT_EQ(stored(SecretKind::Password), QStringLiteral("(none)"));
    forgetTraffic();

    const ProgramRun listed = run({"ls", "--quiet"}, std::nullopt);

    // Exit code 2 for a missing password, as against 1 for an ended session in EndedSessionTest.
    EXPECT_EQ(listed.exitCode, 2);
    EXPECT_TRUE(listed.err.contains("no password")) << listed.err.constData();
    EXPECT_TRUE(service.requests().isEmpty());
}

// One ended-session case: where the fault is set, the listing command, whether login saved the
// password, and the exit code and number of sign-ins expected from the listing.
struct EndedCase
{
    const char* name;
    DemoService::Endpoint endpoint; // where the service ends the session
    QStringList arguments;
    // True when the login ran with --save-password.
    bool savedPassword;
    int exitCode;
    // Login requests expected during the listing alone, since traffic is forgotten after login.
    qsizetype signIns;
};

class EndedSessionTest : public KeyringTest, public ::testing::WithParamInterface<EndedCase>
{
};

// A session the service ends is renewed once with a saved password; without one the run stops
// and says how to sign in again.
TEST_P(EndedSessionTest, RenewsOnceWithASavedPasswordElseStops)
{
    const EndedCase& c = GetParam();
    QStringList login{QStringLiteral("login")};
    if (c.savedPassword)
        login << QStringLiteral("--save-password");
    ASSERT_EQ(run(login, Password).exitCode, 0);
    // The service ends the session on the first request to the endpoint only, so a renewed session
    // works from then on.
    DemoService::Fault ended;
    ended.endSession = true;
    ended.times = 1;
    service.setFault(c.endpoint, ended);
    forgetTraffic();

    // No password is given, so renewing can only use the one kept in the keyring.
    const ProgramRun listed = run(c.arguments, std::nullopt);

    EXPECT_EQ(listed.exitCode, c.exitCode) << listed.err.constData();
    EXPECT_EQ(signIns(), c.signIns);
    if (c.exitCode == 0) {
        EXPECT_TRUE(listed.out.contains("2012 年度报告")) << listed.out.constData();
        // The renewed session is kept: the next run needs no sign-in either.
        forgetTraffic();
        // The second run must find the renewed session in the keyring: it succeeds without signing
        // in.
        EXPECT_EQ(run(c.arguments, std::nullopt).exitCode, 0);
        EXPECT_EQ(signIns(), 0);
    } else {
        // Without a saved password the run exits with 1, signs in nowhere and tells exactly which
        // command to run.
        EXPECT_EQ(QString::fromUtf8(listed.err),
                  QStringLiteral("zorbel-extract: the session for demo has ended: run "
                                 "zorbel-extract login --account=demo\n"));
    }
}

const QStringList ListAll{"ls", "--quiet", "--recursive", "/我的文档"};
// The --sha1 listing is paired with the DownloadPage endpoint in the cases below, while the plain
// listing meets the fault at Files.
const QStringList ListWithSha1s{"ls", "--quiet", "--sha1", "--recursive", "/我的文档"};

// Each endpoint with and without a saved password: with it, exit 0 after one sign-in; without it,
// exit 1 and no sign-in.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndedSessionTest,
    ::testing::Values(
        EndedCase{"ListingWithPassword", DemoService::Endpoint::Files, ListAll, true, 0, 1},
        EndedCase{"ListingWithoutPassword", DemoService::Endpoint::Files, ListAll, false, 1, 0},
        EndedCase{"PageWithPassword", DemoService::Endpoint::DownloadPage, ListWithSha1s, true, 0,
                  1},
        EndedCase{"PageWithoutPassword", DemoService::Endpoint::DownloadPage, ListWithSha1s, false,
                  1, 0}),
    CaseName());

// "记住密码" ticked keeps the password of a successful login; unticked removes it.
TEST_F(KeyringTest, WindowTickKeepsAndRemovesThePassword)
{
    // Controls are found by object name; Command11 is the window's login button.
    frmTest window;
    auto* remember = window.findChild<QAction*>(QStringLiteral("CheckRememberPassword"));
    // The tick must be usable before the test sets it.
    ASSERT_TRUE(remember->isEnabled());
    window.findChild<QLineEdit*>(QStringLiteral("user"))->setText(Account);
    window.findChild<QLineEdit*>(QStringLiteral("pass"))->setText(Password);
    auto* login = window.findChild<QPushButton*>(QStringLiteral("Command11"));

    // Ticked, a successful login keeps both the password and the session cookie the service handed
    // out.
    remember->setChecked(true);
    login->click();
    EXPECT_EQ(stored(SecretKind::Password), Password);
    EXPECT_EQ(stored(SecretKind::SessionCookie), SessionCookie());

    // Unticked, the next login removes the kept password.
    remember->setChecked(false);
    login->click();
    EXPECT_EQ(stored(SecretKind::Password), QStringLiteral("(none)"));
}

// After the command line and the window have signed in and kept what they keep, no file in
// the settings, cache or data folders (the keyring daemon's own included) holds the password
// or the session cookie.
TEST_F(KeyringTest, NoFileHoldsThePasswordOrTheCookie)
{
    // The command line keeps a session and a password and uses them once, then the window signs in
    // with the tick set and saves its settings, so every place that might hold a secret has been
    // written to.
    ASSERT_EQ(run({"login", "--save-password"}, Password).exitCode, 0);
    ASSERT_EQ(run({"ls", "--quiet"}, std::nullopt).exitCode, 0);
    {
        frmTest window;
        WindowMemory memory(window);
        window.findChild<QLineEdit*>(QStringLiteral("user"))->setText(Account);
        window.findChild<QLineEdit*>(QStringLiteral("pass"))->setText(Password);
        window.findChild<QAction*>(QStringLiteral("CheckRememberPassword"))->setChecked(true);
        window.findChild<QPushButton*>(QStringLiteral("Command11"))->click();
        memory.save();
        // The settings file must exist, so it is among the files searched below.
        ASSERT_TRUE(QFile::exists(memory.settingsFile()));
    }
    const QString cookie = stored(SecretKind::SessionCookie);
    ASSERT_TRUE(cookie.startsWith(QStringLiteral("OOFA="))) << cookie.toStdString();
    // Only the value after "OOFA=" is searched for, so the cookie's bare name in any file is no
    // match.
    const QByteArray cookieValue = cookie.mid(5).toUtf8();

    QStringList folders;
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "ZORBEL_TEST_KEYRING_HOME"})
        folders.append(qEnvironmentVariable(variable));
    int filesRead = 0;
    for (const QString& folder : folders) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // Files that cannot be opened are passed over.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            ++filesRead;
            EXPECT_FALSE(bytes.contains(Password.toUtf8())) << file.fileName().toStdString();
            EXPECT_FALSE(bytes.contains(cookieValue)) << file.fileName().toStdString();
        }
    }
    // At least two files read shows the search did not pass over empty or missing folders.
    EXPECT_GE(filesRead, 2) << "the settings file and the keyring's own at least";
}

} // namespace

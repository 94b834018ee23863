/*
 * Launches the demo service executable as a child process and checks its command-line behaviour.
 * At start it prints its address, account and password on standard output, serves a login, and
 * exits normally with code 0 on SIGTERM or SIGINT. It also honours --port, prints usage for
 * --help, and serves HTTPS with a given certificate and key pair. Malformed arguments exit with 2;
 * arguments that parse but cannot be used, such as missing key files or a port already taken, exit
 * with 1 after a message on standard error.
 */
#include "CaseName.h"
#include "DemoService.h"
#include "SelfSignedCertificate.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

namespace {

// The executable's path is fixed when the tests are built.
const QString Program = QStringLiteral(DEMO_SERVICE_PROGRAM);

// A case name and the signal sent to stop the program.
struct Stop
{
    const char* name;
    int signal;
};

class DemoServiceProgramStopTest : public ::testing::TestWithParam<Stop>
{
};

TEST_P(DemoServiceProgramStopTest, PrintsAddressAndAccountServesAndStopsCleanly)
{
    QProcess process;
    process.start(Program, {});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray output;
    // Reads until three lines arrive, or until 10 s pass with no output.
    while (output.count('\n') < 3 && process.waitForReadyRead(10000))
        output += process.readAllStandardOutput();
    const QList<QByteArray> lines = output.split('\n');
    ASSERT_GE(lines.size(), 3) << output.constData();
    EXPECT_TRUE(lines[0].startsWith("http://127.0.0.1:")) << lines[0].constData();
    EXPECT_EQ(lines[1], "account: " + DemoService::account().toUtf8());
    EXPECT_EQ(lines[2], "password: " + DemoService::password().toUtf8());

    // The first line is the base URL, used as it stands.
    httplib::Client client(lines[0].toStdString());
    const httplib::Result login =
        client.Post("/?ac=login", "login[account]=demo&login[passwd]=zorbel-demo",
                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->has_header("Set-Cookie"));

    ::kill(pid_t(process.processId()), GetParam().signal);
    ASSERT_TRUE(process.waitForFinished(10000));
    // A normal exit with code 0 shows the signal was handled and the program shut itself down.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, DemoServiceProgramStopTest,
                         ::testing::Values(Stop{"Sigterm", SIGTERM}, Stop{"Sigint", SIGINT}),
                         CaseName());

TEST(DemoServiceProgramTest, ListensOnTheGivenPort)
{
    DemoService probe; // finds a free port, then gives it back
    ASSERT_TRUE(probe.start());
    const int port = probe.port();
    probe.stop();

    QProcess process;
    process.start(Program, {"--port", QString::number(port)});
    ASSERT_TRUE(process.waitForReadyRead(10000));
    EXPECT_EQ(process.readLine().trimmed(), QStringLiteral("http://127.0.0.1:%1").arg(port));
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(10000));
}

// The arguments given and the exit code expected.
struct BadStart
{
    QStringList arguments;
    int exitCode;
};

class DemoServiceProgramArgumentsTest : public ::testing::TestWithParam<BadStart>
{
};

TEST_P(DemoServiceProgramArgumentsTest, ExitsWithAMessage)
{
    QProcess process;
    process.start(Program, GetParam().arguments);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), GetParam().exitCode);
    // The message goes to standard error and no address reaches standard output.
    EXPECT_FALSE(process.readAllStandardError().isEmpty());
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

// Code 2 for usage errors: a missing, non-numeric or out-of-range port, an unknown option, or a
// certificate without a key or a key without a certificate. Code 1 for a complete pair whose files
// do not exist.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DemoServiceProgramArgumentsTest,
    ::testing::Values(
        BadStart{{"--port"}, 2}, BadStart{{"--port", "x"}, 2}, BadStart{{"--port=70000"}, 2},
        BadStart{{"--verbose"}, 2}, BadStart{{"--tls-cert=cert.pem"}, 2},
        BadStart{{"--tls-key=key.pem"}, 2},
        BadStart{{"--tls-cert=/nonexistent/cert.pem", "--tls-key=/nonexistent/key.pem"}, 1}));

TEST(DemoServiceProgramTest, HelpIsTheUsageOnStandardOutput)
{
    for (const QString& asked : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        QProcess process;
        // --port=1 comes first, so help is printed even with another option given.
        process.start(Program, {QStringLiteral("--port=1"), asked});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0) << asked.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().startsWith("usage: zorbel-demo-service"));
        EXPECT_TRUE(process.readAllStandardError().isEmpty());
    }
}

TEST(DemoServiceProgramTest, ServesHttpsWithTheGivenPair)
{
    // An empty error means the certificate and key files were made.
    const SelfSignedCertificate certificate;
    ASSERT_EQ(certificate.error().toStdString(), "");
    QProcess process;
    process.start(Program, {"--tls-cert=" + certificate.certificateFile(),
                            "--tls-key=" + certificate.keyFile()});
    ASSERT_TRUE(process.waitForReadyRead(10000));
    const QByteArray address = process.readLine().trimmed();
    ASSERT_TRUE(address.startsWith("https://127.0.0.1:")) << address.constData();

    httplib::Client client(address.toStdString());
    // The client trusts only the self-signed certificate the program was given.
    client.set_ca_cert_path(certificate.certificateFile().toStdString());
    const httplib::Result login =
        client.Post("/?ac=login", "login[account]=demo&login[passwd]=zorbel-demo",
                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(login) << httplib::to_string(login.error());
    EXPECT_TRUE(login->has_header("Set-Cookie"));
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(10000));
}

TEST(DemoServiceProgramTest, TakenPortIsReported)
{
    // The occupant keeps its port, so the program cannot listen on it.
    DemoService occupant;
    ASSERT_TRUE(occupant.start());
    QProcess process;
    process.start(Program, {QStringLiteral("--port=%1").arg(occupant.port())});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("cannot listen"));
}

} // namespace

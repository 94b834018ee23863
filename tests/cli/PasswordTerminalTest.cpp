// A password typed on a terminal: the program runs on a pseudo-terminal, as at a prompt.
#include "DemoServiceFixture.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

/** zorbel-extract on the terminal side of a pseudo-terminal; the test types on the other. */
class TerminalRun
{
public:
    explicit TerminalRun(const QStringList& arguments)
    {
        // All is made before the fork: the child of a process with threads may only exec.
        m_arguments.append(QByteArrayLiteral(ZORBEL_EXTRACT_PROGRAM));
        for (const QString& argument : arguments)
            m_arguments.append(argument.toUtf8());
        // Nothing but the terminal gives the password, and no keyring of the user's answers.
        for (char** variable = environ; *variable; ++variable) {
            const QByteArray entry(*variable);
            const QByteArray name = entry.left(entry.indexOf('='));
            if (!QList<QByteArray>{"ZORBEL_PASSWORD", "DISPLAY", "WAYLAND_DISPLAY",
                                   "DBUS_SESSION_BUS_ADDRESS"}
                     .contains(name))
                m_environment.append(entry);
        }
        std::vector<char*> argv;
        for (QByteArray& argument : m_arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (QByteArray& entry : m_environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        m_pid = forkpty(&m_terminal, nullptr, nullptr, nullptr);
        if (m_pid == 0) {
            execve(argv.front(), argv.data(), envp.data());
            _exit(127);
        }
    }

    ~TerminalRun()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_terminal >= 0)
            close(m_terminal);
    }

    bool started() const { return m_pid > 0; }

    /** Reads until the program says `text` after what an earlier wait found, or ends; false
     *  then. */
    bool waitFor(const QByteArray& text)
    {
        QElapsedTimer clock;
        clock.start();
        qsizetype found = -1;
        while ((found = m_said.indexOf(text, m_waited)) < 0) {
            if (clock.elapsed() > 30000 || !readSome())
                return false;
        }
        m_waited = found + text.size();
        return true;
    }

    void type(const QByteArray& line) { write(m_terminal, line.constData(), size_t(line.size())); }

    /** Reads to the end and returns the exit code. */
    int exitCode()
    {
        while (readSome()) {
        }
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const QByteArray& said() const { return m_said; }

private:
    bool readSome()
    {
        pollfd ready{m_terminal, POLLIN, 0};
        if (poll(&ready, 1, 30000) <= 0)
            return false;
        char buffer[512];
        const ssize_t got = read(m_terminal, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        m_said.append(buffer, got);
        return true;
    }

    QList<QByteArray> m_arguments;
    QList<QByteArray> m_environment;
    int m_terminal = -1;
    pid_t m_pid = -1;
    bool m_ended = false;
    QByteArray m_said;
    qsizetype m_waited = 0; // what the waits have found ends here
};

const QByteArray Prompt = "zorbel-extract: password for demo: ";

class PasswordTerminalTest : public DemoServiceFixture
{
protected:
    QStringList listing() const
    {
        return {"ls", "cid:1011", "--quiet", "--account=demo", "--service=" + service.baseUrl()};
    }
};

TEST_F(PasswordTerminalTest, RefusedPasswordIsAskedAgain)
{
    TerminalRun run(listing());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitFor(Prompt)) << run.said().constData();
    run.type("wrong\n");
    ASSERT_TRUE(run.waitFor(Prompt)) << run.said().constData();
    run.type("zorbel-demo\n");
    EXPECT_EQ(run.exitCode(), 0) << run.said().constData();
    EXPECT_EQ(run.said().count(Prompt), 2);
    EXPECT_TRUE(run.said().contains("会议纪要.txt")) << run.said().constData();
    EXPECT_FALSE(run.said().contains("wrong")) << "typed without echo";
}

TEST_F(PasswordTerminalTest, ThreeRefusalsEndTheRun)
{
    TerminalRun run(listing());
    ASSERT_TRUE(run.started());
    for (int tries = 0; tries < 3; ++tries) {
        ASSERT_TRUE(run.waitFor(Prompt)) << run.said().constData();
        run.type("wrong\n");
    }
    EXPECT_EQ(run.exitCode(), 1) << run.said().constData();
    EXPECT_EQ(run.said().count(Prompt), 3);
}

} // namespace

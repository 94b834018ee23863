/*
 * Tests signing in through the window against the demo service. The tests cover what is sent, the
 * messages shown and what happens to the session and the list. loginRequests filters the service's
 * request log down to sign-in posts, and expectOneMessage checks the single desktop message.
 * FailedWindowLogin runs one test over a table of service faults, and each fault must end the
 * session held before the sign-in.
 */
#include "CaseName.h"
#include "WindowFixture.h"
#include "service/Endpoints.h"
#include "service/Session.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

QList<DemoService::LoggedRequest> loginRequests(const DemoService& service)
{
    QList<DemoService::LoggedRequest> logins;
    for (const DemoService::LoggedRequest& request : service.requests()) {
        // Only posts to the sign-in target count, so the listing requests sent after a successful
        // sign-in are left out.
        if (request.target == QLatin1String("/?ac=login"))
            logins.append(request);
    }
    return logins;
}

class WindowLoginTest : public WindowFixture
{
protected:
    void expectOneMessage(const QString& text, const QString& title, Desktop::Icon icon) const
    {
        ASSERT_EQ(desktop.messages.size(), 1);
        // Only the start of the text is compared, because the message may carry more after it.
        EXPECT_TRUE(desktop.messages.first().text.startsWith(text))
            << desktop.messages.first().text.toStdString();
        EXPECT_EQ(desktop.messages.first().title, title);
        EXPECT_EQ(desktop.messages.first().icon, icon);
    }
};

// The byte-by-byte encoding of a sign-in is the service's; here only that the two fields reach
// it as typed.
TEST_F(WindowLoginTest, TypedFieldsAreSentPercentEncoded)
{
    logIn(QStringLiteral("demo"), QStringLiteral("中文"));
    const QList<DemoService::LoggedRequest> logins = loginRequests(service);
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins.first().method, QStringLiteral("POST"));
    // Every byte is percent-encoded, even plain letters: "demo" becomes %64%65%6D%6F, and the
    // password's UTF-8 bytes follow the same rule.
    EXPECT_EQ(logins.first().body, "login[account]=%64%65%6D%6F&login[passwd]=%E4%B8%AD%E6%96%87"
                                   "&login[time]=on&goto=" +
                                       MainSiteAddress().toUtf8());
    // No such account: the refusal leaves the window signed out.
    expectOneMessage(QStringLiteral("登陆失败！请确认账户和密码"), QStringLiteral("错误"),
                     Desktop::Icon::None);
    // The refused sign-in leaves no cookie and causes no listing.
    EXPECT_TRUE(SessionCookie().isEmpty());
    EXPECT_TRUE(listingTargets().isEmpty());
}

TEST_F(WindowLoginTest, MissingAccountOrPasswordSendsNothing)
{
    logIn(QString(), QStringLiteral("pw"));
    logIn(QStringLiteral("user"), QString());
    // With either field empty, nothing reaches the service, and each attempt raises its own
    // message.
    EXPECT_TRUE(service.requests().isEmpty());
    ASSERT_EQ(desktop.messages.size(), 2);
    for (const RecordingDesktop::Message& message : desktop.messages) {
        EXPECT_EQ(message.text, QStringLiteral("请填写账号和密码！"));
        EXPECT_EQ(message.title, QStringLiteral("错误"));
        EXPECT_EQ(message.icon, Desktop::Icon::None);
    }
}

TEST_F(WindowLoginTest, DemoLoginListsTheRootFolder)
{
    logInAsDemo();
    // The cookie kept from the sign-in begins with OOFA=, followed by one listing of /0.
    EXPECT_TRUE(SessionCookie().startsWith(QStringLiteral("OOFA=")));
    EXPECT_EQ(listingTargets().size(), 1);
    EXPECT_EQ(control<QLineEdit>("Text8").text(), QStringLiteral("/0"));
    EXPECT_FALSE(control<QLineEdit>("Text6").text().isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(WindowLoginTest, RefusedLoginKeepsTheSessionAndTheList)
{
    signInAndEnter({"我的文档"});
    const QString cookie = SessionCookie();
    const QStringList names = rowNames();
    logIn(DemoService::account(), QStringLiteral("wrong"));
    // A refused sign-in leaves both the cookie and the rows as they were, and fetches nothing.
    EXPECT_EQ(SessionCookie(), cookie);
    EXPECT_EQ(rowNames(), names);
    EXPECT_TRUE(listingTargets().isEmpty());
    expectOneMessage(QStringLiteral("登陆失败！请确认账户和密码"), QStringLiteral("错误"),
                     Desktop::Icon::None);
}

TEST_F(WindowLoginTest, SecondLoginReplacesTheSessionAndShowsTheRootAgain)
{
    logInAsDemo();
    const QString first = SessionCookie();
    const QStringList rootNames = rowNames();
    enterFolder(QStringLiteral("我的文档"));
    logInAsDemo();
    // A second sign-in gets a new cookie and goes back to the root, even from inside a folder.
    EXPECT_NE(SessionCookie(), first);
    EXPECT_EQ(text("Text8"), QStringLiteral("/0"));
    EXPECT_EQ(rowNames(), rootNames);
}

// One service fault, together with the title and the start of the message text it must cause.
struct FailureCase
{
    const char* name;
    DemoService::Fault fault;
    const char* title;     // of the message
    const char* textStart; // of its text
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedWindowLogin : public WindowLoginTest, public ::testing::WithParamInterface<FailureCase>
{
};

// A sign-in that fails ends the session held before it: the list empties and the window stands
// at the root's first page, as after a start.
TEST_P(FailedWindowLogin, EndsTheSessionAndEmptiesTheList)
{
    signInAndEnter({"我的文档"});
    // Both the folder and the offset are moved away from /0 and 0, so their reset after the
    // failure can be seen.
    control<QLineEdit>("Text5").setText(QStringLiteral("30"));
    forgetTraffic();
    // The fault is set only after forgetTraffic, so the sign-in steps above are unaffected by it.
    service.setFault(DemoService::Endpoint::Login, GetParam().fault);
    logIn(DemoService::account(), DemoService::password());
    EXPECT_EQ(SessionCookie(), QString());
    EXPECT_EQ(list().topLevelItemCount(), 0);
    EXPECT_EQ(text("Text8"), QStringLiteral("/0"));
    EXPECT_EQ(text("Text5"), QStringLiteral("0"));
    EXPECT_TRUE(listingTargets().isEmpty());
    // Failures show the Information icon, while a refusal by the service shows None.
    expectOneMessage(QString::fromUtf8(GetParam().textStart), QString::fromUtf8(GetParam().title),
                     Desktop::Icon::Information);
}

// One case covers an HTTP 500 answer and one a dropped connection. They expect different titles
// and text starts.
INSTANTIATE_TEST_SUITE_P(
    Request, FailedWindowLogin,
    ::testing::Values(FailureCase{"Status500", {.status = 500}, "提示", "Http错误代码:500"},
                      FailureCase{"Dropped", {.dropConnection = true}, "提示1", "错误原因:"}),
    CaseName());

} // namespace

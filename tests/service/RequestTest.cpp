/*
 * Tests the service-level request functions ServiceRequest, SiteRequest and the sign-in path
 * against a CaptureListener. SetUp points the service base at the listener and sets a session
 * cookie, so each function's header set and order can be compared byte for byte with requests
 * built by wire(). Later groups cover what each function returns: unescaping, charset decoding,
 * cookie extraction, and following or refusing redirects. Failures must show exactly one
 * information message on the RecordingDesktop and return an empty string.
 */
#include "CaptureListener.h"
#include "CaseName.h"
#include "platform/HttpTransport.h"
#include "platform/RecordingDesktop.h"
#include "service/Endpoints.h"
#include "service/ServiceSettings.h"
#include "service/Session.h"
#include "service/SignIn.h"
#include "service/httpxml.h"
#include "service/zuancun.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using RequestOperation = QString (*)(const QString&, const QString&, const QString&);

// Expected on every POST and on every sign-in request, GET included.
const QByteArray ContentTypeLine = "Content-Type: application/x-www-form-urlencoded";

class RequestTest : public ::testing::Test
{
protected:
    // The service base and session cookie are set before each test, so every request goes to this
    // test's listener and carries OOFA=abc123.
    void SetUp() override
    {
        ASSERT_TRUE(m_listener.isListening());
        SetServiceBase(m_listener.baseUrl());
        SetSessionCookie("OOFA=abc123");
    }

    QString address(const QString& target) const { return m_listener.baseUrl() + target; }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(m_listener.port()); }
    QByteArray hostLine() const { return "Host: " + host(); }
    QByteArray refererLine() const { return "Referer: http://" + host() + "/"; }

    /** The web API header lines after the optional Content-Type. */
    QByteArrayList serviceHeaderLines() const
    {
        // The headers ServiceRequest sends after Host, in this order, with the session cookie
        // last.
        return {"Accept: application/x-shockwave-flash,image/gif,image/x-xbitmap,image/jpeg,"
                "image/pjpeg,application/vnd.ms-excel,application/vnd.ms-powerpoint,"
                "application/msword,application/xaml+xml,application/x-ms-xbap,"
                "application/x-ms-application,*/*",
                refererLine(),
                "Accept-Language: zh-cn",
                "User-Agent: " + ServiceUserAgent().toUtf8(),
                "Connection: Keep-Alive",
                "Cookie: OOFA=abc123"};
    }

    // No status line is set, so the listener's default one is used.
    void answer(const QByteArray& body, const QList<CaptureListener::Header>& headers = {})
    {
        CaptureListener::Response response;
        response.headers = headers;
        response.body = body;
        m_listener.setResponse(response);
    }

    void answerStatus(const QByteArray& statusLine,
                      const QList<CaptureListener::Header>& headers = {})
    {
        CaptureListener::Response response;
        response.statusLine = statusLine;
        response.headers = headers;
        m_listener.setResponse(response);
    }

    // Requires exactly one message with the information icon, so a second message fails the test.
    void expectOneMessage(const QString& text, const QString& title) const
    {
        ASSERT_EQ(m_desktop.messages.size(), 1);
        EXPECT_EQ(m_desktop.messages[0].text, text);
        EXPECT_EQ(m_desktop.messages[0].title, title);
        EXPECT_EQ(m_desktop.messages[0].icon, Desktop::Icon::Information);
    }

    CaptureListener m_listener;
    RecordingDesktop m_desktop;
};

// --- the bytes on the wire -------------------------------------------------

/** A request as bytes: the request line and header lines, a blank line, the body. */
QByteArray wire(const QByteArrayList& lines, const QByteArray& body = {})
{
    // The lines are joined by CRLF, and the last one gets its own CRLF plus the empty line, hence
    // "\r\n\r\n" before the body.
    return lines.join("\r\n") + "\r\n\r\n" + body;
}

TEST_F(RequestTest, ServiceGetSendsItsHeaderSetInOrder)
{
    answer("{}");
    // A service GET sends no Content-Type or Content-Length, just the request line, Host and the
    // service headers.
    EXPECT_EQ(ServiceRequest("GET", address("/files?aid=1&cid=0&o=user_ptime&asc=0"), ""), "{}");
    EXPECT_EQ(
        m_listener.onlyRequestBytes(),
        wire(QByteArrayList{"GET /files?aid=1&cid=0&o=user_ptime&asc=0 HTTP/1.1", hostLine()} +
             serviceHeaderLines()));
    EXPECT_TRUE(m_desktop.messages.isEmpty());
}

TEST_F(RequestTest, ServicePostPutsContentTypeFirstAndSendsTheBody)
{
    answer("{}");
    ServiceRequest("POST", address("/lists?aid=30"), "a=1&b=2");
    // On POST, Content-Type sits right after Host and Content-Length comes last: 7 for "a=1&b=2".
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              wire(QByteArrayList{"POST /lists?aid=30 HTTP/1.1", hostLine(), ContentTypeLine} +
                       serviceHeaderLines() + QByteArrayList{"Content-Length: 7"},
                   "a=1&b=2"));
}

TEST_F(RequestTest, ServiceUserAgentIsTheEmbeddedBrowserControl)
{
    const QString agent = ServiceUserAgent();
    // The service agent contains no space anywhere and holds the shorter compatible token inside
    // the longer one.
    EXPECT_TRUE(agent.startsWith("Mozilla/4.0(compatible;MSIE6.0;WindowsNT5.1;SV1;"));
    EXPECT_TRUE(agent.endsWith(";.NETCLR2.0.50727;.NET4.0C;.NET4.0E)"));
    EXPECT_TRUE(agent.contains("Mozilla/4.0(compatible;MSIE6.0;WindowsNT5.1;SV1)"));
    EXPECT_FALSE(agent.contains(' '));
}

TEST_F(RequestTest, SignInPostsHostContentTypeAndAgentButNoCookie)
{
    answer("", {{"Set-Cookie", "OOFA=new; path=/"}});
    // Account and password are encoded byte by byte, "a" as %61 and "b" as %62; Content-Length
    // must count this exact body.
    const QByteArray body =
        "login[account]=%61&login[passwd]=%62&login[time]=on&goto=" + MainSiteAddress().toUtf8();
    EXPECT_EQ(SignIn("a", "b").cookie, "OOFA=new");
    // Sign-in sends no Accept, Referer or Cookie. The returned cookie is only name=value, with
    // path dropped.
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              wire({"POST /?ac=login HTTP/1.1", hostLine(), ContentTypeLine,
                    "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; "
                    ".NET CLR 2.0.50727; .NET4.0C; .NET4.0E)",
                    "Content-Length: " + QByteArray::number(body.size())},
                   body));
}

TEST_F(RequestTest, LoginGetStillSendsContentType)
{
    answer("");
    // The login request builder adds Content-Type even to a GET with no body, and adds no
    // Content-Length.
    SendHttpRequest(LoginHttpRequest("GET", LoginAddress(), ""));
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              wire({"GET /?ac=login HTTP/1.1", hostLine(), ContentTypeLine,
                    "User-Agent: " + LoginUserAgent().toUtf8()}));
}

TEST_F(RequestTest, SiteGetSendsRefererHostAndCookie)
{
    answer("<html/>");
    SiteRequest("GET", address("/?ct=pickcode&ac=download&pickcode=abc&_t=1344257890"), "");
    // curl writes Host first; the other headers keep their order.
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              wire({"GET /?ct=pickcode&ac=download&pickcode=abc&_t=1344257890 HTTP/1.1", hostLine(),
                    refererLine(), "Cookie: OOFA=abc123"}));
}

TEST_F(RequestTest, SitePostPutsContentTypeFirst)
{
    answer("<html/>");
    // A lowercase "post" still gives a POST; the MethodTest cases below show that anything but an
    // exact "GET" does.
    SiteRequest("post", address("/"), "x=1");
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              wire({"POST / HTTP/1.1", hostLine(), ContentTypeLine, refererLine(),
                    "Cookie: OOFA=abc123", "Content-Length: 3"},
                   "x=1"));
}

TEST_F(RequestTest, SiteSendsAnEmptyCookieAsIs)
{
    // An empty session cookie is still sent, as a bare "Cookie:" line.
    SetSessionCookie({});
    answer("<html/>");
    SiteRequest("GET", address("/"), "");
    EXPECT_TRUE(m_listener.onlyRequestBytes().endsWith("\r\nCookie:\r\n\r\n"));
}

struct MethodCase
{
    const char* name;
    QString method;
    QByteArray requestLineStart;
};

class MethodTest : public RequestTest, public ::testing::WithParamInterface<MethodCase>
{
};

TEST_P(MethodTest, OnlyExactGetSendsGet)
{
    answer("{}");
    ServiceRequest(GetParam().method, address("/files"), "");
    EXPECT_TRUE(m_listener.onlyRequestBytes().startsWith(GetParam().requestLineStart));
}

// Lowercase get, PUT and the empty method all become POST.
INSTANTIATE_TEST_SUITE_P(Methods, MethodTest,
                         ::testing::Values(MethodCase{"Get", "GET", "GET /files "},
                                           MethodCase{"LowerGet", "get", "POST /files "},
                                           MethodCase{"LowerPost", "post", "POST /files "},
                                           MethodCase{"Put", "PUT", "POST /files "},
                                           MethodCase{"Empty", "", "POST /files "}),
                         CaseName());

// --- results -----------------------------------------------------------------

TEST_F(RequestTest, ServiceAnswerIsUnescaped)
{
    answer(R"({"n":"\u4e2d%41\u0022"})");
    EXPECT_EQ(ServiceRequest("GET", address("/files"), ""), QStringLiteral(R"({"n":"中A\""})"));
}

TEST_F(RequestTest, SiteAnswerIsReturnedAsItStands)
{
    answer(R"(<p>\u4e2d %41</p>)");
    // The site answer keeps its escapes, untouched.
    EXPECT_EQ(SiteRequest("GET", address("/"), ""), R"(<p>\u4e2d %41</p>)");
}

struct CharsetCase
{
    const char* name;
    // Both ServiceRequest and SiteRequest fit RequestOperation, so one test body covers both.
    RequestOperation operation;
};

class CharsetTest : public RequestTest, public ::testing::WithParamInterface<CharsetCase>
{
};

TEST_P(CharsetTest, AnswerIsDecodedByItsCharset)
{
    answer("<p>\xD6\xD0\xCE\xC4</p>", {{"Content-Type", "text/html; charset=GBK"}});
    EXPECT_EQ(GetParam().operation("GET", address("/"), ""), QStringLiteral("<p>中文</p>"));
}

INSTANTIATE_TEST_SUITE_P(Operations, CharsetTest,
                         ::testing::Values(CharsetCase{"Service", &ServiceRequest},
                                           CharsetCase{"Site", &SiteRequest}),
                         CaseName());

struct LoginAnswerCase
{
    const char* name;
    QList<CaptureListener::Header> headers;
    QString cookie; // empty: refused
};

class LoginAnswerTest : public RequestTest, public ::testing::WithParamInterface<LoginAnswerCase>
{
};

TEST_P(LoginAnswerTest, GivesTheCookieOrARefusal)
{
    answer("<html/>", GetParam().headers);
    const SignInResult result = SignIn("a", "b");
    EXPECT_EQ(result.cookie, GetParam().cookie);
    // An empty expected cookie goes with a Refused outcome, any other with SignedIn, and neither
    // outcome shows a message.
    EXPECT_EQ(result.outcome,
              GetParam().cookie.isEmpty() ? SignInOutcome::Refused : SignInOutcome::SignedIn);
    EXPECT_TRUE(m_desktop.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LoginAnswerTest,
    ::testing::Values(
        LoginAnswerCase{"CookieWithPath", {{"Set-Cookie", "OOFA=v1; path=/; domain=x"}}, "OOFA=v1"},
        LoginAnswerCase{"CookieAmongOthers",
                        {{"Set-Cookie", "SID=1; path=/"}, {"Set-Cookie", "OOFA=v2; path=/"}},
                        "OOFA=v2"},
        LoginAnswerCase{"CookieWithoutAttributes",
                        {{"Set-Cookie", "OOFA=v3"}, {"Content-Type", "text/html; charset=utf-8"}},
                        "OOFA=v3"},
        LoginAnswerCase{"NoCookie", {{"Content-Type", "text/html"}}, ""},
        LoginAnswerCase{"LowerCaseHeader", {{"set-cookie", "OOFA=v4; path=/"}}, ""}),
    CaseName());

// A cookie without attributes ends at its own line, so the next header's value never becomes part
// of the session cookie.
TEST_F(RequestTest, CookieWithoutAttributesNeverCarriesTheNextHeaderOnward)
{
    answer("", {{"Set-Cookie", "OOFA=v5"}, {"X-Next", "evil; a=1"}});
    SetSessionCookie(SignIn("a", "b").cookie);
    EXPECT_EQ(SessionCookie(), "OOFA=v5");

    answer("{}");
    ServiceRequest("GET", address("/files"), "");
    const auto requests = m_listener.requests();
    // The two requests are the sign-in and the service call; the service call carries the cookie
    // exactly as extracted.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[1].raw.endsWith("\r\nCookie: OOFA=v5\r\n\r\n"));
}

// --- redirects -----------------------------------------------------------------

class FollowingRedirectTest : public RequestTest, public ::testing::WithParamInterface<CharsetCase>
{
};

TEST_P(FollowingRedirectTest, ArrivesAtTheTarget)
{
    CaptureListener::Response moved;
    moved.statusLine = "HTTP/1.1 302 Found";
    moved.headers = {{"Location", "/moved-here"}};
    m_listener.setResponse("/start", moved);
    CaptureListener::Response target;
    target.body = "arrived";
    m_listener.setResponse("/moved-here", target);

    // Service and site requests follow the redirect and return the target's body, unlike sign-in.
    EXPECT_EQ(GetParam().operation("GET", address("/start"), ""), "arrived");
    EXPECT_TRUE(m_desktop.messages.isEmpty());
    EXPECT_EQ(m_listener.requests().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Operations, FollowingRedirectTest,
                         ::testing::Values(CharsetCase{"Service", &ServiceRequest},
                                           CharsetCase{"Site", &SiteRequest}),
                         CaseName());

TEST_F(RequestTest, SignInDoesNotFollowARedirect)
{
    answerStatus("HTTP/1.1 302 Found",
                 {{"Location", "/elsewhere"}, {"Set-Cookie", "OOFA=never; path=/"}});
    const SignInResult result = SignIn("a", "b");
    // Sign-in stops at the 302 and reports Failed, ignoring the Set-Cookie in the redirect.
    EXPECT_EQ(result.outcome, SignInOutcome::Failed);
    EXPECT_EQ(result.cookie, "");
    ShowSignInProblem(result);
    // ShowSignInProblem turns the Failed result into one message naming the status code.
    expectOneMessage("Http错误代码:302", "提示");
    EXPECT_EQ(m_listener.requests().size(), 1);
}

// --- failures ------------------------------------------------------------------

struct OperationCase
{
    const char* name;
    RequestOperation operation;
    QString failureTitle;
};

// Both operations are expected to show their failures with the same title.
const auto AllOperations = ::testing::Values(OperationCase{"Service", &ServiceRequest, "提示"},
                                             OperationCase{"Site", &SiteRequest, "提示"});

class FailureTest : public RequestTest, public ::testing::WithParamInterface<OperationCase>
{
protected:
    // Sends a GET with an empty body to the listener's root through the operation under test.
    QString send() { return GetParam().operation("GET", address("/"), ""); }
};

TEST_P(FailureTest, StatusNotFoundShowsTheStatus)
{
    answerStatus("HTTP/1.1 404 Not Found");
    // An error status returns an empty string and one message giving the code.
    EXPECT_EQ(send(), "");
    expectOneMessage("Http错误代码:404", "提示");
}

TEST_P(FailureTest, ServerErrorShowsTheStatus)
{
    answerStatus("HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(send(), "");
    expectOneMessage("Http错误代码:500", "提示");
}

TEST_P(FailureTest, RefusedConnectionShowsTheReason)
{
    QString deadBase;
    {
        const CaptureListener gone;
        deadBase = gone.baseUrl();
    }
    // The request goes to a listener that is already destroyed, so connecting fails and the
    // message gives the transport's reason.
    EXPECT_EQ(GetParam().operation("GET", deadBase + "/", ""), "");
    ASSERT_EQ(m_desktop.messages.size(), 1);
    EXPECT_TRUE(m_desktop.messages[0].text.startsWith("错误原因:无法连接到服务器 ("))
        << m_desktop.messages[0].text.toStdString();
    EXPECT_EQ(m_desktop.messages[0].title, GetParam().failureTitle);
    EXPECT_EQ(m_desktop.messages[0].icon, Desktop::Icon::Information);
}

TEST_P(FailureTest, SilentServerTimesOutWithinTheShortenedLimits)
{
    CaptureListener::Response silent;
    silent.behaviour = CaptureListener::Behaviour::NeverAnswer;
    m_listener.setResponse(silent);
    // All four time limits are cut to 250 ms so the silent listener triggers a timeout quickly
    // instead of leaving the test hanging.
    SetServiceTimeouts({250ms, 250ms, 250ms, 250ms});
    EXPECT_EQ(send(), "");
    ASSERT_EQ(m_desktop.messages.size(), 1);
    EXPECT_TRUE(m_desktop.messages[0].text.startsWith("错误原因:操作超时 ("))
        << m_desktop.messages[0].text.toStdString();
    EXPECT_EQ(m_desktop.messages[0].title, GetParam().failureTitle);
}

TEST_P(FailureTest, OversizedAnswerIsRefused)
{
    // One byte over 64 MiB, the cap named in the expected message.
    answer(QByteArray(64 * 1024 * 1024 + 1, 'x'));
    EXPECT_EQ(send(), "");
    ASSERT_EQ(m_desktop.messages.size(), 1);
    EXPECT_TRUE(m_desktop.messages[0].text.startsWith("错误原因:响应内容超过 64 MiB 上限"))
        << m_desktop.messages[0].text.toStdString();
    EXPECT_EQ(m_desktop.messages[0].title, GetParam().failureTitle);
}

INSTANTIATE_TEST_SUITE_P(Operations, FailureTest, AllOperations, CaseName());

class InjectedCookieTest : public RequestTest, public ::testing::WithParamInterface<OperationCase>
{
};

TEST_P(InjectedCookieTest, LineBreakInTheCookieIsNeverSent)
{
    // The cookie holds a CRLF, so the transport refuses the request. The operation returns empty,
    // shows the refusal text, and nothing reaches the listener.
    SetSessionCookie("OOFA=1\r\nX-Injected: yes");
    EXPECT_EQ(GetParam().operation("GET", address("/"), ""), "");
    expectOneMessage("错误原因:请求头“Cookie”含有回车或换行符，请求未发送",
                     GetParam().failureTitle);
    EXPECT_TRUE(m_listener.requests().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Operations, InjectedCookieTest,
                         ::testing::Values(OperationCase{"Service", &ServiceRequest, "提示"},
                                           OperationCase{"Site", &SiteRequest, "提示"}),
                         CaseName());

} // namespace

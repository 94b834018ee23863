/*
 * Tests SendHttpRequest against a loopback CaptureListener that records the raw bytes of every
 * request it receives and serves the responses a test sets up. The fixture addresses each request
 * to that listener, predicts the Host line the transport writes itself, and builds canned
 * responses. Most tests send one request and compare the exact bytes received, so header order,
 * added headers and encoding are all pinned down. Other tests cover requests refused before
 * sending, redirects, status and charset handling, connection failures and their classification,
 * proxy environment variables, and the response body cap.
 */
#include "platform/HttpTransport.h"

#include "CaptureListener.h"
#include "CaseName.h"
#include "ScopedEnvironment.h"
#include "service/TransportFailure.h"

#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

namespace {

class HttpTransportTest : public ::testing::Test
{
protected:
    // Stopping here when the listener has no port keeps every later check from failing on the
    // connection instead of on what it tests.
    void SetUp() override { ASSERT_TRUE(m_listener.isListening()); }

    HttpRequest requestFor(const QString& target) const
    {
        HttpRequest request;
        // The target is appended as it stands, so it must begin with a slash to form the path.
        request.url = m_listener.baseUrl() + target;
        return request;
    }

    QByteArray hostLine() const
    {
        // This is the Host line the transport writes when the request gives no Host header: the
        // loopback address and this listener's port, ending in CRLF.
        return "Host: 127.0.0.1:" + QByteArray::number(m_listener.port()) + "\r\n";
    }

    static CaptureListener::Response answerWith(const QByteArray& body,
                                                const QByteArray& contentType = {})
    {
        CaptureListener::Response response;
        // An empty contentType adds no Content-Type header at all, rather than an empty one.
        if (!contentType.isEmpty())
            response.headers.append({"Content-Type", contentType});
        response.body = body;
        return response;
    }

    // Each test gets its own listener, so the recorded requests hold only what that test sent.
    CaptureListener m_listener;
};

TEST_F(HttpTransportTest, GetCarriesOnlyHostAndTheGivenHeadersInTheirOrder)
{
    HttpRequest request = requestFor("/list?a=1&b=2");
    // The headers are deliberately out of alphabetical order: the expected bytes prove they are
    // kept in the given order, with nothing added but Host.
    request.headers = {{"X-Second", "2"}, {"Cookie", "OOFA=v"}, {"X-First", "1"}};
    const HttpResult result = SendHttpRequest(request);
    ASSERT_FALSE(result.failed()) << TransportFailureText(result).toStdString();
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              "GET /list?a=1&b=2 HTTP/1.1\r\n" + hostLine() +
                  "X-Second: 2\r\nCookie: OOFA=v\r\nX-First: 1\r\n\r\n");
}

TEST_F(HttpTransportTest, PostAddsContentLengthButNoContentTypeOrExpect)
{
    HttpRequest request = requestFor("/form");
    request.method = HttpMethod::Post;
    request.body = QByteArray(3000, 'x'); // long enough for curl to want "Expect: 100-continue"
    request.headers = {{"X-Only", "yes"}};
    ASSERT_FALSE(SendHttpRequest(request).failed());
    // Content-Length comes after the given headers, with no Content-Type or Expect line, and the
    // body follows the blank line at once.
    EXPECT_EQ(m_listener.onlyRequestBytes(), "POST /form HTTP/1.1\r\n" + hostLine() +
                                                 "X-Only: yes\r\nContent-Length: 3000\r\n\r\n" +
                                                 QByteArray(3000, 'x'));
}

TEST_F(HttpTransportTest, PostWithoutBodySaysContentLengthZero)
{
    HttpRequest request = requestFor("/");
    request.method = HttpMethod::Post;
    ASSERT_FALSE(SendHttpRequest(request).failed());
    // A POST with no body still declares its length as 0.
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              "POST / HTTP/1.1\r\n" + hostLine() + "Content-Length: 0\r\n\r\n");
}

TEST_F(HttpTransportTest, GetSendsItsBodyAsGiven)
{
    HttpRequest request = requestFor("/q");
    // A GET body is not dropped: "a=1" goes out with Content-Length 3 and the method stays GET.
    request.body = "a=1";
    ASSERT_FALSE(SendHttpRequest(request).failed());
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              "GET /q HTTP/1.1\r\n" + hostLine() + "Content-Length: 3\r\n\r\na=1");
}

TEST_F(HttpTransportTest, GivenHostReplacesTheOwnAndOtherHeadersKeepTheirOrder)
{
    HttpRequest request = requestFor("/");
    // Host is given in the middle, but the expected bytes put it straight after the request line
    // in place of the computed one, and the other headers keep their order.
    request.headers = {
        {"Referer", "http://site.example/"}, {"Host", "site.example"}, {"Cookie", "c=1"}};
    ASSERT_FALSE(SendHttpRequest(request).failed());
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              "GET / HTTP/1.1\r\nHost: site.example\r\n"
              "Referer: http://site.example/\r\nCookie: c=1\r\n\r\n");
}

TEST_F(HttpTransportTest, EmptyHeaderValueIsSentNotDropped)
{
    HttpRequest request = requestFor("/");
    // An empty value is written as "Cookie:" with no trailing space.
    request.headers = {{"Cookie", ""}, {"Accept", "*/*"}};
    ASSERT_FALSE(SendHttpRequest(request).failed());
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              "GET / HTTP/1.1\r\n" + hostLine() + "Cookie:\r\nAccept: */*\r\n\r\n");
}

TEST_F(HttpTransportTest, NonAsciiAndSpacesInTheAddressArePercentEncoded)
{
    ASSERT_FALSE(SendHttpRequest(requestFor(QStringLiteral("/a b?n=中"))).failed());
    // The space becomes %20 and the character in the query becomes its three UTF-8 bytes E4 B8 AD,
    // each percent-encoded.
    EXPECT_TRUE(m_listener.onlyRequestBytes().startsWith("GET /a%20b?n=%E4%B8%AD HTTP/1.1\r\n"));
}

// One request that must be refused: name labels the instance, and reasonPart is a piece of text
// the failure message must contain.
struct RefusedCase
{
    const char* name;
    QString url;
    QList<HttpHeader> headers;
    const char* reasonPart;
};

class RefusedRequestTest : public HttpTransportTest,
                           public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedRequestTest, IsNotSent)
{
    HttpRequest request = requestFor(GetParam().url);
    request.headers = GetParam().headers;
    const HttpResult result = SendHttpRequest(request);
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(TransportFailureText(result).contains(QString::fromUtf8(GetParam().reasonPart)))
        << TransportFailureText(result).toStdString();
    // A refusal must not be classed Transient, unlike the refused connection tested further down.
    EXPECT_NE(result.failure, HttpFailure::Transient);
    // The listener saw nothing, so the refusal happens before any byte is sent.
    EXPECT_TRUE(m_listener.requests().isEmpty());
}

// The cases put a line feed, carriage return or NUL in a header value, a CRLF in a header name,
// and a CRLF in the address. The expected name text shows the name with its line break removed,
// and the address case expects a different reason from the header cases.
INSTANTIATE_TEST_SUITE_P(
    LineBreaks, RefusedRequestTest,
    ::testing::Values(
        RefusedCase{"LineFeedInValue", "/", {{"Cookie", "OOFA=1\nX-Evil: 1"}}, "“Cookie”"},
        RefusedCase{"CarriageReturnInValue", "/", {{"Cookie", "OOFA=1\r"}}, "回车或换行"},
        RefusedCase{"NulInValue", "/", {{"Cookie", QString::fromLatin1("a\0b", 3)}}, "“Cookie”"},
        RefusedCase{"LineBreakInName", "/", {{"X-A\r\nX-B", "1"}}, "“X-AX-B”"},
        RefusedCase{"LineBreakInAddress", "/a\r\nX-Evil: 1", {}, "控制字符"}),
    CaseName());

TEST_F(HttpTransportTest, RedirectIsFollowedWhenAsked)
{
    CaptureListener::Response moved;
    moved.statusLine = "HTTP/1.1 302 Found";
    moved.headers = {{"Location", "/final"}};
    m_listener.setResponse("/start", moved);
    m_listener.setResponse("/final", answerWith("arrived"));

    // Redirects are followed unless the request says otherwise.
    const HttpResult result = SendHttpRequest(requestFor("/start"));
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "arrived");
    // Only the final response is reported: its headers start with the 200 status line and hold no
    // trace of the 302.
    EXPECT_TRUE(result.headers.startsWith("HTTP/1.1 200 OK\r\n")) << result.headers.toStdString();
    EXPECT_FALSE(result.headers.contains("302"));
    EXPECT_EQ(m_listener.requests().size(), 2);
}

TEST_F(HttpTransportTest, RedirectIsReturnedWhenNotFollowed)
{
    CaptureListener::Response moved;
    moved.statusLine = "HTTP/1.1 302 Found";
    moved.headers = {{"Location", "/final"}, {"Set-Cookie", "OOFA=1; path=/"}};
    m_listener.setResponse("/start", moved);

    HttpRequest request = requestFor("/start");
    // With following turned off, the 302 itself is the result.
    request.followRedirects = false;
    const HttpResult result = SendHttpRequest(request);
    EXPECT_EQ(result.status, 302);
    // The headers come back exactly as the listener wrote them, including its Content-Length and
    // Connection lines, ending in the blank line.
    EXPECT_EQ(result.headers, "HTTP/1.1 302 Found\r\nLocation: /final\r\n"
                              "Set-Cookie: OOFA=1; path=/\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n");
    EXPECT_EQ(m_listener.requests().size(), 1);
}

TEST_F(HttpTransportTest, ErrorStatusIsAnAnswerNotAFailure)
{
    CaptureListener::Response missing = answerWith("gone");
    missing.statusLine = "HTTP/1.1 404 Not Found";
    m_listener.setResponse(missing);
    const HttpResult result = SendHttpRequest(requestFor("/"));
    // A 404 is an answer, not a failure: the status and body are both returned.
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(result.status, 404);
    EXPECT_EQ(result.body, "gone");
}

TEST_F(HttpTransportTest, BodyIsDecodedByItsCharset)
{
    // These bytes are the GBK encoding of the expected text; the charset in Content-Type chooses
    // the decoder.
    m_listener.setResponse(answerWith("\xD6\xD0\xCE\xC4", "text/html; charset=GBK"));
    EXPECT_EQ(SendHttpRequest(requestFor("/")).body, QStringLiteral("中文"));
}

TEST_F(HttpTransportTest, RefusedConnectionIsAFailure)
{
    // The address belongs to a listener that is destroyed at the end of the inner block; the test
    // relies on nothing listening there afterwards.
    QString deadAddress;
    {
        const CaptureListener gone;
        deadAddress = gone.baseUrl() + "/";
    }
    HttpRequest request;
    request.url = deadAddress;
    const HttpResult result = SendHttpRequest(request);
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(TransportFailureText(result).startsWith(QStringLiteral("无法连接到服务器 (")))
        << TransportFailureText(result).toStdString();
    // A refused connection counts as Transient, unlike a request refused before sending.
    EXPECT_EQ(result.failure, HttpFailure::Transient);
}

TEST_F(HttpTransportTest, UnusableAddressIsBlamedWhenNothingWasSent)
{
    HttpRequest request;
    // With an unsupported scheme nothing is sent, so the message blames the address rather than
    // the connection.
    request.url = "ftp://127.0.0.1/";
    EXPECT_TRUE(TransportFailureText(SendHttpRequest(request))
                    .startsWith(QStringLiteral("请求地址无效 (")));
}

// The Host line names where the request goes; after a redirect to another port the old
// one would send it to the wrong site, and the cookie must not follow at all.
TEST_F(HttpTransportTest, RedirectToAnotherOriginNamesItInHostAndDropsTheCookie)
{
    // A second listener on another port gives the redirect a different origin.
    CaptureListener other;
    other.setResponse(answerWith("arrived"));
    m_listener.setResponse(
        CaptureListener::Response{.statusLine = "HTTP/1.1 302 Found",
                                  .headers = {{"Location", other.baseUrl().toUtf8() + "/final"}}});
    HttpRequest request = requestFor("/start");
    request.headers = {{"Referer", "http://site.example/"},
                       {"Host", QStringLiteral("127.0.0.1:%1").arg(m_listener.port())},
                       {"Cookie", "OOFA=secret"}};

    const HttpResult result = SendHttpRequest(request);
    EXPECT_EQ(result.body, "arrived");
    // The first request goes out exactly as given, cookie included.
    EXPECT_EQ(m_listener.onlyRequestBytes(),
              "GET /start HTTP/1.1\r\n" + hostLine() +
                  "Referer: http://site.example/\r\nCookie: OOFA=secret\r\n\r\n");
    const auto redirected = other.requests();
    ASSERT_EQ(redirected.size(), 1);
    // The redirected request names the other port in Host, keeps the Referer and carries no Cookie
    // line.
    EXPECT_EQ(redirected.first().raw,
              "GET /final HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(other.port()) +
                  "\r\nReferer: http://site.example/\r\n\r\n");
}

// A request through a proxy names its whole address to the proxy, so the built-in host is
// never looked up: every byte goes to the listener on loopback.
TEST_F(HttpTransportTest, HttpProxyOfTheEnvironmentCarriesTheRequest)
{
    // The proxy variable points at the listener for the lifetime of proxy, so the request for an
    // unrelated host arrives there.
    const ScopedEnvironment proxy("http_proxy", m_listener.baseUrl().toUtf8());
    HttpRequest request;
    request.url = "http://www.zorbel.example/files?cid=0";
    const HttpResult result = SendHttpRequest(request);
    ASSERT_FALSE(result.failed()) << TransportFailureText(result).toStdString();
    const auto requests = m_listener.requests();
    ASSERT_EQ(requests.size(), 1);
    // Through a proxy the request line carries the absolute address instead of just the path.
    EXPECT_EQ(requests.first().requestLine, "GET http://www.zorbel.example/files?cid=0 HTTP/1.1");
}

TEST_F(HttpTransportTest, NoProxyNamesTheHostsReachedDirectly)
{
    QString deadProxy;
    {
        const CaptureListener gone;
        deadProxy = gone.baseUrl();
    }
    // First, with the proxy pointing at a dead address, the direct request fails to connect, which
    // shows the proxy is used.
    const ScopedEnvironment proxy("http_proxy", deadProxy.toUtf8());
    EXPECT_TRUE(TransportFailureText(SendHttpRequest(requestFor("/")))
                    .startsWith(QStringLiteral("无法连接到服务器 (")));
    // Then no_proxy names the loopback address, and the same request reaches the listener
    // directly; that is the single request recorded.
    const ScopedEnvironment direct("no_proxy", "127.0.0.1");
    EXPECT_FALSE(SendHttpRequest(requestFor("/")).failed());
    EXPECT_EQ(m_listener.requests().size(), 1);
}

TEST_F(HttpTransportTest, BodyUpToTheCapIsAccepted)
{
    // A body of exactly MaxResponseBodyBytes is still accepted in full.
    m_listener.setResponse(answerWith(QByteArray(MaxResponseBodyBytes, 'a')));
    const HttpResult result = SendHttpRequest(requestFor("/"));
    ASSERT_FALSE(result.failed()) << TransportFailureText(result).toStdString();
    EXPECT_EQ(result.body.size(), MaxResponseBodyBytes);
}

struct OversizeCase
{
    const char* name;
    // Selects whether the listener announces the body length up front or, as the UntilClose case
    // name says, ends the body by closing the connection.
    bool declareLength;
};

class OversizedBodyTest : public HttpTransportTest,
                          public ::testing::WithParamInterface<OversizeCase>
{
};

TEST_P(OversizedBodyTest, IsAFailure)
{
    // The body is one byte over the cap.
    CaptureListener::Response huge = answerWith(QByteArray(MaxResponseBodyBytes + 1, 'a'));
    huge.declareLength = GetParam().declareLength;
    m_listener.setResponse(huge);
    const HttpResult result = SendHttpRequest(requestFor("/"));
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(TransportFailureText(result).startsWith(QStringLiteral("响应内容超过 64 MiB 上限")))
        << TransportFailureText(result).toStdString();
    // On failure the partial body is discarded, whichever way its length was given.
    EXPECT_TRUE(result.body.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, OversizedBodyTest,
                         ::testing::Values(OversizeCase{"Declared", true},
                                           OversizeCase{"UntilClose", false}),
                         CaseName());

} // namespace

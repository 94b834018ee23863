/*
 * Parameterised tests of SignIn against the demo service that DemoServiceFixture starts.
 * SignInBody checks the raw request: one POST to the login target, whose body percent-encodes
 * every byte of account and password and then appends fixed fields and the main site address.
 * SignInOutcomes sets a fault on the login endpoint and holds a session cookie beforehand. It then
 * checks the outcome, the returned cookie and the failure text, and checks that the held cookie is
 * unchanged and that no desktop message appeared.
 */
#include "service/SignIn.h"

#include "CaseName.h"
#include "DemoServiceFixture.h"
#include "service/Endpoints.h"
#include "service/Exchange.h"
#include "service/Session.h"

namespace {

using SignInTest = DemoServiceFixture;

struct BodyCase
{
    const char* name;
    const char* account; // UTF-8
    const char* password;
    // Every byte is percent-encoded, letters included: "a" becomes %61, and the UTF-8 of 中文
    // becomes %E4%B8%AD%E6%96%87.
    const char* encoded; // account and password as the body carries them
};

// Makes GoogleTest print each case by its name alone.
void PrintTo(const BodyCase& c, std::ostream* out)
{
    *out << c.name;
}

class SignInBody : public SignInTest, public ::testing::WithParamInterface<BodyCase>
{
};

TEST_P(SignInBody, FramesTheEncodedValues)
{
    const BodyCase& c = GetParam();
    // None of these credentials are the demo ones, so each attempt is refused; only the request it
    // sent matters here.
    EXPECT_EQ(SignIn(QString::fromUtf8(c.account), QString::fromUtf8(c.password)).outcome,
              SignInOutcome::Refused);
    const QList<DemoService::LoggedRequest> requests = service.requests();
    // One sign-in sends exactly one request to the service.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().target, "/?ac=login");
    EXPECT_EQ(requests.first().method, "POST");
    // The encoded pairs come first, then the fixed time field and the goto address as Latin-1.
    EXPECT_EQ(requests.first().body,
              QByteArray(c.encoded) + "&login[time]=on&goto=" + MainSiteAddress().toLatin1());
}

INSTANTIATE_TEST_SUITE_P(
    Body, SignInBody,
    ::testing::Values(BodyCase{"OneLetterEach", "a", "B", "login[account]=%61&login[passwd]=%42"},
                      BodyCase{"SpaceAccount", " ", "x&y=z",
                               "login[account]=%20&login[passwd]=%78%26%79%3D%7A"},
                      BodyCase{"ChinesePassword", "demo", "中文",
                               "login[account]=%64%65%6D%6F&login[passwd]=%E4%B8%AD%E6%96%87"},
                      BodyCase{"FormCharacters", "a&b=c", "%",
                               "login[account]=%61%26%62%3D%63&login[passwd]=%25"}),
    CaseName());

struct OutcomeCase
{
    const char* name;
    QString password;
    DemoService::Fault fault; // of the login endpoint
    SignInOutcome outcome;
    const char* failureStart; // of ExchangeFailureText of the answer; empty: no failure
};

void PrintTo(const OutcomeCase& c, std::ostream* out)
{
    *out << c.name;
}

class SignInOutcomes : public SignInTest, public ::testing::WithParamInterface<OutcomeCase>
{
};

// Only a status-200 answer setting "OOFA" signs in; whatever the outcome, the held session and
// the desktop are left alone: telling and keeping are the callers' business.
TEST_P(SignInOutcomes, SaysHowItEndedAndShowsNothing)
{
    const OutcomeCase& c = GetParam();
    // The session is held beforehand so the test can show that SignIn leaves it in place, whatever
    // the outcome.
    SetSessionCookie(QStringLiteral("OOFA=held"));
    service.setFault(DemoService::Endpoint::Login, c.fault);

    const SignInResult result = SignIn(DemoService::account(), c.password);

    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.cookie.startsWith(QLatin1String("OOFA=")),
              c.outcome == SignInOutcome::SignedIn)
        << result.cookie.toStdString();
    // An empty failureStart means the answer must give no failure text; otherwise the text must
    // begin with it, as the Status500 case's text begins with its status.
    const QString failure = ExchangeFailureText(result.answer);
    EXPECT_TRUE(QByteArray(c.failureStart).isEmpty() ? failure.isEmpty()
                                                     : failure.startsWith(c.failureStart))
        << failure.toStdString();
    EXPECT_EQ(SessionCookie(), QStringLiteral("OOFA=held"));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SignInOutcomes,
    ::testing::Values(
        OutcomeCase{"DemoPassword", DemoService::password(), {}, SignInOutcome::SignedIn, ""},
        OutcomeCase{"WrongPassword", QStringLiteral("wrong"), {}, SignInOutcome::Refused, ""},
        OutcomeCase{"Status500",
                    DemoService::password(),
                    {.status = 500},
                    SignInOutcome::Failed,
                    "Http错误代码:500"},
        OutcomeCase{"Dropped",
                    DemoService::password(),
                    {.dropConnection = true},
                    SignInOutcome::Failed,
                    "错误原因:"}),
    CaseName());

} // namespace

/*
 * Test helpers around the demo service. SetUp starts the service and makes it the service base,
 * and SignInAsDemo signs in and holds the resulting cookie as the session. The remaining helpers
 * read or clear what the service and the desktop recorded.
 */
#include "DemoServiceFixture.h"

#include "service/Endpoints.h"
#include "service/Exchange.h"
#include "service/Session.h"
#include "service/SignIn.h"

::testing::AssertionResult SignInAsDemo()
{
    const SignInResult result = SignIn(DemoService::account(), DemoService::password());
    if (result.outcome == SignInOutcome::Refused)
        return ::testing::AssertionFailure() << "the service refused the demo account";
    if (result.outcome == SignInOutcome::Failed)
        return ::testing::AssertionFailure()
               << "the sign-in failed: " << ExchangeFailureText(result.answer).toStdString();
    // The cookie becomes the session only after a SignedIn outcome; Refused and Failed return
    // before this line.
    SetSessionCookie(result.cookie);
    return ::testing::AssertionSuccess();
}

void DemoServiceFixture::SetUp()
{
    ASSERT_TRUE(service.start());
    SetServiceBase(service.baseUrl());
}

QStringList DemoServiceFixture::listingTargets() const
{
    return service.requestTargets({DemoService::Endpoint::Files, DemoService::Endpoint::Lists});
}

QStringList DemoServiceFixture::downloadTargets() const
{
    return service.requestTargets({DemoService::Endpoint::DownloadPage});
}

void DemoServiceFixture::forgetTraffic()
{
    service.clearRequests();
    desktop.messages.clear();
}

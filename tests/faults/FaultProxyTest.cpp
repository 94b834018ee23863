/*
 * Checks FaultProxy, which sits in front of a DemoService port and spoils a share of requests with
 * chosen faults. The parameterised test sends one request per fault, with the share set to 1.0, or
 * to 0.0 for None. It compares the status, the failure cause and whether the service saw the
 * request. FaultMixTest sends 200 requests through proxies with fixed seeds to check that faults
 * repeat and come near the share.
 */
#include "FaultProxy.h"

#include "CaseName.h"
#include "DemoServiceFixture.h"
#include "platform/HttpTransport.h"

using namespace std::chrono_literals;

namespace {

struct ProxyCase
{
    const char* name;
    ProxyFault fault;
    int status;             // the answer's status; 0: no answer
    HttpFailureCause cause; // why no answer came
    // True when the fault strikes after the service has already taken the request.
    bool reachesService;
};

class FaultProxyTest : public DemoServiceFixture, public ::testing::WithParamInterface<ProxyCase>
{
};

// Each fault, met by every request, reaches the client as the failure it stands for, and the
// request reaches the service only where the fault lies on the answer's way back.
TEST_P(FaultProxyTest, EachFaultReachesTheClientAsWhatItStandsFor)
{
    const ProxyFault fault = GetParam().fault;
    const FaultProxy proxy(
        service.port(),
        {.share = fault == ProxyFault::None ? 0.0 : 1.0, .faults = {fault}, .stall = 2s});
    ASSERT_TRUE(proxy.isListening());
    HttpRequest request;
    request.url = proxy.baseUrl() + "/?ct=pickcode&ac=download&pickcode=none";
    request.timeouts = {300ms, 300ms, 300ms, 300ms};

    const HttpResult result = SendHttpRequest(request);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.detail.cause, GetParam().cause) << result.detail.text.toStdString();
    EXPECT_EQ(downloadTargets().size(), GetParam().reachesService ? 1 : 0);
    // The single request meets exactly one fault.
    EXPECT_EQ(proxy.count(fault), 1);
    if (fault == ProxyFault::None) {
        // Passed through untouched, the request gets the service's own 403.
        EXPECT_TRUE(result.body.contains(QStringLiteral("403")));
    }
    if (fault == ProxyFault::Busy429) {
        EXPECT_TRUE(result.headers.contains(QStringLiteral("Retry-After: 1")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultProxyTest,
    ::testing::Values(
        ProxyCase{"None", ProxyFault::None, 403, HttpFailureCause::None, true},
        ProxyCase{"Drop", ProxyFault::Drop, 0, HttpFailureCause::NothingReceived, true},
        ProxyCase{"Reset", ProxyFault::Reset, 0, HttpFailureCause::ReceiveFailed, false},
        ProxyCase{"CutBody", ProxyFault::CutBody, 0, HttpFailureCause::AnswerCutShort, true},
        ProxyCase{"Stall", ProxyFault::Stall, 0, HttpFailureCause::TimedOut, true},
        ProxyCase{"Busy503", ProxyFault::Busy503, 503, HttpFailureCause::None, false},
        ProxyCase{"Busy429", ProxyFault::Busy429, 429, HttpFailureCause::None, false}),
    CaseName());

// The same seed gives the same faults to requests sent one after another; about the share asked.
TEST(FaultMixTest, SeedRepeatsTheFaultsAtTheShareAsked)
{
    DemoService service;
    ASSERT_TRUE(service.start());
    // Each call makes a fresh proxy over the same service, so only the seed decides the order of
    // faults.
    const auto faultsOf = [&](std::uint32_t seed) {
        const FaultProxy proxy(
            service.port(),
            {.share = 0.25, .seed = seed, .faults = {ProxyFault::Busy503, ProxyFault::Busy429}});
        QList<int> statuses;
        HttpRequest request;
        request.url = proxy.baseUrl() + "/";
        for (int i = 0; i < 200; ++i)
            statuses.append(SendHttpRequest(request).status);
        return statuses;
    };
    const QList<int> first = faultsOf(7);
    EXPECT_EQ(faultsOf(7), first);
    EXPECT_NE(faultsOf(8), first);
    // Anything other than 200 counts as faulted; a share of 0.25 over 200 requests is about 50, so
    // 25 to 75 leaves room for spread.
    const auto faulted = first.size() - first.count(200);
    EXPECT_GT(faulted, 25);
    EXPECT_LT(faulted, 75);
    // Both listed faults must be picked at least once.
    EXPECT_GT(first.count(503), 0);
    EXPECT_GT(first.count(429), 0);
}

} // namespace

/*
 * Reads the command-line options into an upstream port and a fault mix, and starts a FaultProxy in
 * front of that port. It prints the proxy's base URL, then waits until SIGINT, SIGTERM or the end
 * of the lifetime, and prints a count for each outcome. With --log, the request callback writes
 * one timestamped line per request. Exits with 2 on bad options, 1 when it cannot listen, and 0
 * otherwise.
 */
#include "FaultProxy.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>
#include <pthread.h>

namespace {

struct Options
{
    int upstreamPort = 0;
    FaultMix mix;
    int lifetimeSeconds = 3600; // stops by itself after this long
    bool log = false;           // a line for each request
};

// Maps the names accepted by --only to faults. The log output also uses it in reverse to name a
// fault.
const QMap<QByteArray, ProxyFault> FaultNames{
    {"drop", ProxyFault::Drop},   {"reset", ProxyFault::Reset}, {"cut", ProxyFault::CutBody},
    {"stall", ProxyFault::Stall}, {"503", ProxyFault::Busy503}, {"429", ProxyFault::Busy429}};

// Accepts only text that parses as a whole integer within lowest..highest inclusive. For example,
// "70000" with the range 1..65535 gives nullopt, and so does empty text.
std::optional<long long> numberOf(const QByteArray& text, long long lowest, long long highest)
{
    bool ok = false;
    const long long number = text.toLongLong(&ok);
    if (!ok || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

// "--upstream=PORT" (required), "--faults=SHARE" (0 to 1), "--seed=N", "--stall-ms=N",
// "--only=drop,reset,cut,stall,503,429", "--latency-ms=N", "--log" and "--lifetime=SECONDS",
// in any order.
std::optional<Options> optionsFrom(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = argv[i];
        // Without '=', equals is -1, so left() returns the whole argument and value stays empty,
        // which no numeric option accepts.
        const qsizetype equals = argument.indexOf('=');
        const QByteArray name = argument.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : argument.mid(equals + 1);
        std::optional<long long> number;
        // A known name with a bad number matches none of the later branches and lands in the final
        // else, so the whole command line is rejected.
        if (name == "--upstream" && (number = numberOf(value, 1, 65535))) {
            options.upstreamPort = int(*number);
        } else if (name == "--seed" && (number = numberOf(value, 0, 0xffffffffLL))) {
            options.mix.seed = std::uint32_t(*number);
        } else if (name == "--stall-ms" && (number = numberOf(value, 0, 3600000))) {
            options.mix.stall = std::chrono::milliseconds(*number);
        } else if (name == "--latency-ms" && (number = numberOf(value, 0, 60000))) {
            options.mix.latency = std::chrono::milliseconds(*number);
        } else if (argument == "--log") {
            options.log = true;
        } else if (name == "--lifetime" && (number = numberOf(value, 1, 86400))) {
            options.lifetimeSeconds = int(*number);
        } else if (name == "--faults") {
            bool ok = false;
            options.mix.share = value.toDouble(&ok);
            if (!ok || options.mix.share < 0 || options.mix.share > 1)
                return std::nullopt;
        } else if (name == "--only") {
            // Cleared first, so --only replaces the mix's default list and a later --only replaces
            // an earlier one. An empty value splits into one empty name, which is rejected.
            options.mix.faults.clear();
            for (const QByteArray& fault : value.split(',')) {
                if (!FaultNames.contains(fault))
                    return std::nullopt;
                options.mix.faults.append(FaultNames.value(fault));
            }
        } else {
            return std::nullopt;
        }
    }
    // A port of 0 means --upstream was never given.
    if (options.upstreamPort == 0)
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = optionsFrom(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: zorbel-fault-proxy --upstream=PORT [--faults=0.08] [--seed=N] "
                             "[--stall-ms=3000] [--only=drop,reset,cut,stall,503,429] "
                             "[--latency-ms=0] [--log] [--lifetime=3600]\n");
        return 2;
    }

    // Blocked before the proxy's threads start, so that only sigtimedwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads created after this point inherit the blocked mask.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    FaultProxy proxy(options->upstreamPort, options->mix);
    // "<milliseconds since the epoch> <fault> <request line>", for counting what came when.
    if (options->log) {
        proxy.onRequest([](ProxyFault fault, const std::string& line) {
            // None has no entry in FaultNames, so it prints as "pass".
            std::printf("%lld %s %s\n", QDateTime::currentMSecsSinceEpoch(),
                        fault == ProxyFault::None ? "pass" : FaultNames.key(fault).constData(),
                        line.c_str());
            // Flushed on every line so that a reader on a pipe sees each request at once.
            std::fflush(stdout);
        });
    }
    if (!proxy.isListening()) {
        std::fprintf(stderr, "zorbel-fault-proxy: cannot listen on 127.0.0.1\n");
        return 1;
    }
    // Printed and flushed so that a parent process reading stdout learns the chosen port.
    std::printf("%s\n", qPrintable(proxy.baseUrl()));
    std::fflush(stdout);

    const timespec lifetime{options->lifetimeSeconds, 0};
    // Returns either on one of the two signals, which it takes in without terminating the process,
    // or when the lifetime runs out. Both paths lead to the same summary.
    sigtimedwait(&stopSignals, nullptr, &lifetime);
    // The counts are read while the proxy still exists; it is destroyed when main returns.
    std::printf("requests passed on: %d; dropped: %d, reset: %d, cut: %d, stalled: %d, 503: %d, "
                "429: %d\n",
                proxy.count(ProxyFault::None), proxy.count(ProxyFault::Drop),
                proxy.count(ProxyFault::Reset), proxy.count(ProxyFault::CutBody),
                proxy.count(ProxyFault::Stall), proxy.count(ProxyFault::Busy503),
                proxy.count(ProxyFault::Busy429));
    return 0;
}

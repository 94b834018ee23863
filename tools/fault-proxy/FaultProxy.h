#pragma once

#include "LoopbackListener.h"

#include <QList>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>

/** What a request meets on its way through a FaultProxy. */
enum class ProxyFault
{
    None,    // passed on, answer and all
    Drop,    // passed on, but the answer is lost: the connection closes without a byte of it
    Reset,   // the connection is reset before the request goes on
    CutBody, // the answer's header and half its body, then the connection closes
    Stall,   // the answer is held back for FaultMix::stall before it goes out
    Busy503, // answered 503 without "Retry-After" instead of being passed on
    Busy429  // answered 429 with "Retry-After: 1" instead of being passed on
};

inline constexpr std::array<ProxyFault, 6> AllProxyFaults{ProxyFault::Drop,    ProxyFault::Reset,
                                                          ProxyFault::CutBody, ProxyFault::Stall,
                                                          ProxyFault::Busy503, ProxyFault::Busy429};

/** Which requests meet a fault: `share` of them (0 to 1), drawn from a generator seeded with
 *  `seed`, each fault of `faults` as likely as the others. The draws are taken in the order
 *  the requests arrive, so concurrent clients meet the same mix but not always on the same
 *  requests. */
struct FaultMix
{
    double share = 0.08;
    std::uint32_t seed = 1;
    QList<ProxyFault> faults{AllProxyFaults.begin(), AllProxyFaults.end()};
    std::chrono::milliseconds stall{3000};
    /** Added to every request passed on, as a network path's round trip would. */
    std::chrono::milliseconds latency{0};
};

/** A loopback HTTP/1.1 proxy that puts faults in the way of a service's requests: listens on
 *  127.0.0.1 (a port the system picks) and passes each request of each kept-alive connection
 *  to 127.0.0.1:`upstreamPort` on a connection of its own, unless the mix gives it a fault.
 *  Knows messages framed by "Content-Length" (or, for an answer, by the end of the connection),
 *  as the demo service sends them. Stops in its destructor. */
class FaultProxy
{
public:
    FaultProxy(int upstreamPort, FaultMix mix);
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    bool isListening() const { return m_listener.isListening(); }
    int port() const { return m_listener.port(); }
    /** "http://127.0.0.1:<port>". */
    QString baseUrl() const { return m_listener.baseUrl(); }
    /** Requests that met `fault` so far (ProxyFault::None: passed on untouched). */
    int count(ProxyFault fault) const;
    /** Calls `heard` with each request's fault and first line as it arrives, on the
     *  connection's thread; set it before the first request. */
    void onRequest(std::function<void(ProxyFault, const std::string&)> heard);

private:
    void serve(int client);
    ProxyFault draw();
    /** Reads more bytes of `fd` into `buffer`; false at its end, on an error or when stopping. */
    bool readMore(int fd, std::string& buffer) const;
    /** One whole message from `fd` (header and body), taken from the front of `buffer`, which
     *  keeps what follows it; empty when the connection ends first. An answer without a length
     *  runs to the connection's end. */
    std::string readMessage(int fd, std::string& buffer, bool isAnswer) const;
    /** Waits `wait`, or less when the proxy stops meanwhile. */
    void pause(std::chrono::milliseconds wait) const;

    int m_upstreamPort;
    FaultMix m_mix;
    mutable std::mutex m_mutex; // guards the generator and the counts
    std::mt19937 m_random;
    std::array<int, AllProxyFaults.size() + 1> m_counts{};
    std::function<void(ProxyFault, const std::string&)> m_heard;
    LoopbackListener m_listener; // last: it serves with everything above
};

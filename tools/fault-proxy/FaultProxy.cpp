/*
 * Passes each client request to the upstream service unless a fault drawn for it says otherwise:
 * it may be refused, reset, or have its answer dropped, halved or delayed. Every blocking wait, in
 * readMore and pause, runs in 20 ms slices so the proxy notices the listener stopping. readMessage
 * frames messages by Content-Length, or reads an answer without one until the connection ends, and
 * keeps any bytes past the message in a per-connection buffer. draw and count share the generator
 * and counters under m_mutex.
 */
#include "FaultProxy.h"

#include <algorithm>
#include <cctype>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// This slice bounds how long a stopping proxy can stay in poll or in pause.
constexpr int PollSliceMs = 20;
constexpr std::chrono::milliseconds PollSlice{PollSliceMs};

// The Content-Length of 4 matches the "busy" body, so the client can frame the answer and keep the
// connection.
constexpr char Busy503[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n"
                           "Content-Length: 4\r\n\r\nbusy";
constexpr char Busy429[] = "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 1\r\n"
                           "Content-Type: text/plain\r\nContent-Length: 4\r\n\r\nbusy";

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

/** The value of the header `name` (lower case) in `header`, which is lower-cased; empty when
 *  it has none. */
std::string headerValue(const std::string& header, const std::string& name)
{
    // The leading "\r\n" makes the key match only at the start of a header line, so
    // "x-content-length:" never matches "content-length".
    const std::string key = "\r\n" + name + ":";
    const size_t at = header.find(key);
    if (at == std::string::npos)
        return {};
    const size_t start = header.find_first_not_of(' ', at + key.size());
    return header.substr(start, header.find("\r\n", start) - start);
}

bool sendAll(int fd, const char* bytes, size_t size)
{
    for (size_t sent = 0; sent < size;) {
        // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising
        // SIGPIPE.
        const ssize_t count = ::send(fd, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += size_t(count);
    }
    return true;
}

bool sendAll(int fd, const std::string& bytes)
{
    return sendAll(fd, bytes.data(), bytes.size());
}

// A close that sends a reset instead of the orderly end.
void resetAndClose(int fd)
{
    // Lingering on with a zero timeout makes close send a reset.
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(fd);
}

} // namespace

FaultProxy::FaultProxy(int upstreamPort, FaultMix mix)
    : m_upstreamPort(upstreamPort), m_mix(std::move(mix)), m_random(m_mix.seed),
      m_listener([this](int client) { serve(client); })
{
}

int FaultProxy::count(ProxyFault fault) const
{
    const std::lock_guard lock(m_mutex);
    return m_counts[size_t(fault)];
}

void FaultProxy::onRequest(std::function<void(ProxyFault, const std::string&)> heard)
{
    m_heard = std::move(heard);
}

ProxyFault FaultProxy::draw()
{
    const std::lock_guard lock(m_mutex);
    const double roll = std::uniform_real_distribution<double>(0, 1)(m_random);
    ProxyFault fault = ProxyFault::None;
    // A roll below `share` is scaled onto the fault list: share 0.08, six faults and roll 0.05
    // give index 0.05/0.08*6 = 3.75, so 3, which is Stall in the default list. A roll is below 1,
    // so the index stays below the list's size.
    if (roll < m_mix.share && !m_mix.faults.isEmpty())
        fault = m_mix.faults[qsizetype(roll / m_mix.share * double(m_mix.faults.size()))];
    // The counts are indexed by the enum value; None is 0, which is why the array has one slot
    // more than AllProxyFaults.
    ++m_counts[size_t(fault)];
    return fault;
}

bool FaultProxy::readMore(int fd, std::string& buffer) const
{
    while (!m_listener.stopping()) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, PollSliceMs);
        if (polled < 0)
            return false;
        if (polled == 0)
            continue;
        char bytes[65536];
        const ssize_t count = ::recv(fd, bytes, sizeof bytes, 0);
        // recv returning 0 means the peer closed its side.
        if (count <= 0)
            return false;
        buffer.append(bytes, size_t(count));
        return true;
    }
    return false;
}

std::string FaultProxy::readMessage(int fd, std::string& buffer, bool isAnswer) const
{
    size_t headerEnd = std::string::npos;
    // The buffer may already hold this message, or part of it, from an earlier read that went past
    // the previous one.
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!readMore(fd, buffer))
            return {};
    }
    headerEnd += 4;
    // Lower-cased only for the header lookups; the returned message keeps its case.
    const std::string header = lowerCase(buffer.substr(0, headerEnd));
    const std::string length = headerValue(header, "content-length");
    // Everything up to the connection's end is the answer, so the buffer is emptied.
    if (length.empty() && isAnswer) {
        while (readMore(fd, buffer)) {
        }
        return std::exchange(buffer, {});
    }
    // A request without Content-Length has no body.
    const size_t total = headerEnd + (length.empty() ? 0 : std::stoul(length));
    while (buffer.size() < total) {
        if (!readMore(fd, buffer))
            return {};
    }
    std::string message = buffer.substr(0, total);
    buffer.erase(0, total);
    return message;
}

void FaultProxy::pause(std::chrono::milliseconds wait) const
{
    const auto end = std::chrono::steady_clock::now() + wait;
    for (auto now = std::chrono::steady_clock::now(); !m_listener.stopping() && now < end;
         now = std::chrono::steady_clock::now())
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(end - now, PollSlice));
}

// One client connection, its requests one after another, each passed on over one upstream
// connection that is opened again when the service closed it.
void FaultProxy::serve(int client)
{
    int upstream = -1;
    std::string fromClient;
    std::string fromUpstream;
    bool open = true;
    while (open) {
        // Empty when the client closed or the proxy is stopping, which ends the connection.
        const std::string request = readMessage(client, fromClient, false);
        if (request.empty())
            break;
        const ProxyFault fault = draw();
        if (m_heard)
            m_heard(fault, request.substr(0, request.find("\r\n")));
        pause(m_mix.latency);
        if (fault == ProxyFault::Reset) {
            // Marked -1 so the close at the end is not repeated.
            resetAndClose(client);
            client = -1;
            break;
        }
        if (fault == ProxyFault::Busy503 || fault == ProxyFault::Busy429) {
            open = sendAll(client, fault == ProxyFault::Busy503 ? Busy503 : Busy429);
            continue;
        }
        if (upstream < 0)
            upstream = ConnectToLoopback(m_upstreamPort);
        std::string answer;
        // When connecting or sending fails, the answer stays empty and the client connection ends
        // below.
        if (upstream >= 0 && sendAll(upstream, request))
            answer = readMessage(upstream, fromUpstream, true);
        const std::string answerHeader = lowerCase(answer.substr(0, answer.find("\r\n\r\n")));
        // Both a "Connection: close" answer and one framed by the connection's end leave the
        // upstream connection unusable.
        if (answer.empty() || headerValue(answerHeader, "connection") == "close" ||
            headerValue(answerHeader, "content-length").empty()) {
            // The service ended its side: the next request needs a connection of its own.
            if (upstream >= 0)
                ::close(upstream);
            upstream = -1;
            fromUpstream.clear();
        }
        // Drop has already sent the request and read the answer; it only closes the client without
        // any of it.
        if (answer.empty() || fault == ProxyFault::Drop)
            break;
        if (fault == ProxyFault::CutBody) {
            // With a 100-byte header and a 40-byte body, 120 bytes go out.
            const size_t bodyStart = answer.find("\r\n\r\n") + 4;
            sendAll(client, answer.data(), bodyStart + (answer.size() - bodyStart) / 2);
            break;
        }
        if (fault == ProxyFault::Stall)
            pause(m_mix.stall);
        // The client connection stays open only when the whole answer went out and the service did
        // not ask to close.
        open = sendAll(client, answer) && headerValue(answerHeader, "connection") != "close";
    }
    if (client >= 0)
        ::close(client);
    if (upstream >= 0)
        ::close(upstream);
}

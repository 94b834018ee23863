#include "DelayProxy.h"

#include <condition_variable>
#include <deque>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int PollSliceMs = 20;

/** Bytes read from one side, to be written to the other at `due`; empty bytes: the end. */
struct Chunk
{
    Clock::time_point due;
    std::string bytes;
};

} // namespace

DelayProxy::DelayProxy(int upstreamPort, std::chrono::milliseconds roundTrip)
    : m_upstreamPort(upstreamPort), m_roundTrip(roundTrip),
      m_listener([this](int client) { serve(client); })
{
}

// The client's bytes go upstream on this thread, the answers back on another.
void DelayProxy::serve(int client)
{
    const int upstream = ConnectToLoopback(m_upstreamPort);
    if (upstream >= 0) {
        std::thread answers([this, client, upstream] { forward(upstream, client, false); });
        forward(client, upstream, true);
        answers.join();
        ::close(upstream);
    }
    ::close(client);
}

// Reads `from` and writes `to` what it read half a round trip later (the client's first bytes
// one round trip more), on a writer of its own so that later bytes are not held up by earlier
// ones. Ends with a half-close of `to` when `from` ends.
void DelayProxy::forward(int from, int to, bool handshake)
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Chunk> queue;
    std::thread writer([&] {
        while (true) {
            std::unique_lock lock(mutex);
            arrived.wait(lock, [&] { return !queue.empty(); });
            Chunk chunk = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            std::this_thread::sleep_until(chunk.due);
            if (chunk.bytes.empty()) {
                ::shutdown(to, SHUT_WR);
                return;
            }
            for (size_t sent = 0; sent < chunk.bytes.size();) {
                const ssize_t count =
                    ::send(to, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
                if (count <= 0)
                    break;
                sent += size_t(count);
            }
        }
    });
    auto delay = m_roundTrip / 2 + (handshake ? m_roundTrip : std::chrono::milliseconds(0));
    char buffer[65536];
    while (true) {
        pollfd ready{from, POLLIN, 0};
        const int polled = ::poll(&ready, 1, PollSliceMs);
        if (m_listener.stopping())
            break;
        if (polled <= 0)
            continue;
        const ssize_t count = ::recv(from, buffer, sizeof buffer, 0);
        const std::lock_guard lock(mutex);
        queue.push_back(
            {Clock::now() + delay, count > 0 ? std::string(buffer, size_t(count)) : std::string()});
        arrived.notify_one();
        delay = m_roundTrip / 2;
        if (count <= 0)
            break;
    }
    {
        const std::lock_guard lock(mutex);
        if (m_listener.stopping())
            queue.push_back({Clock::now(), std::string()});
        arrived.notify_one();
    }
    writer.join();
}

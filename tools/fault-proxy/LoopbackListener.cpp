#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Poll timeout in milliseconds, which bounds how long the acceptor goes before it re-checks the
// stop flag.
constexpr int PollSliceMs = 20;

sockaddr_in loopbackAddress(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<unsigned short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A socket listening on 127.0.0.1 at a port the system picks, written to `port`; -1 when none
// can be made.
int listenOnLoopback(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets bind pick a free port, and getsockname below reads back which one it picked.
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    // Turns the port from network byte order into host order before storing it in the caller's
    // variable.
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

int ConnectToLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopbackAddress(port);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    SendWithoutDelay(fd);
    return fd;
}

void SendWithoutDelay(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

LoopbackListener::LoopbackListener(std::function<void(int client)> serve)
    : m_serve(std::move(serve))
{
    // On failure m_listenFd stays -1 and no acceptor starts, so isListening() is false and port()
    // stays 0.
    m_listenFd = listenOnLoopback(m_port);
    if (m_listenFd >= 0)
        m_acceptor = std::thread([this] { acceptConnections(); });
}

LoopbackListener::~LoopbackListener()
{
    // The acceptor is joined before m_threads is walked, so no thread can be appended while the
    // destructor joins them.
    m_stopping = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    const std::lock_guard lock(m_threadsMutex);
    for (std::thread& thread : m_threads)
        thread.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

QString LoopbackListener::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void LoopbackListener::acceptConnections()
{
    while (!m_stopping) {
        pollfd ready{m_listenFd, POLLIN, 0};
        // A timeout and a poll error both just loop back to test m_stopping again.
        if (::poll(&ready, 1, PollSliceMs) <= 0)
            continue;
        const int client = ::accept(m_listenFd, nullptr, nullptr);
        if (client < 0)
            continue;
        SendWithoutDelay(client);
        const std::lock_guard lock(m_threadsMutex);
        // `client` is captured by value. Serving threads are only joined in the destructor, so
        // they pile up for the listener's whole lifetime.
        m_threads.emplace_back([this, client] { m_serve(client); });
    }
}

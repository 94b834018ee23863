#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/** A socket connected to 127.0.0.1:`port` with Nagle's delay off, or -1 when the connection is
 *  refused. */
int ConnectToLoopback(int port);

/** Turns Nagle's delay off on `fd`, so that small messages go out at once. */
void SendWithoutDelay(int fd);

/** Listens on 127.0.0.1 (a port the system picks) and serves each connection it accepts on a
 *  thread of its own: `serve` gets the socket (Nagle's delay off), closes it, and returns soon
 *  once stopping() is true. Stops in its destructor: no more connections, every thread joined.
 *  Make it its owner's last member, so that what `serve` uses is there before the first
 *  connection and still there after the last. */
class LoopbackListener
{
public:
    explicit LoopbackListener(std::function<void(int client)> serve);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    bool isListening() const { return m_listenFd >= 0; }
    int port() const { return m_port; }
    /** "http://127.0.0.1:<port>". */
    QString baseUrl() const;
    bool stopping() const { return m_stopping; }

private:
    void acceptConnections();

    std::function<void(int)> m_serve;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_threadsMutex;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
};

#pragma once

#include "LoopbackListener.h"

#include <QString>
#include <chrono>

/** An emulated network path on loopback: listens on 127.0.0.1 (a port the system picks) and
 *  forwards every connection to 127.0.0.1:`upstreamPort`, each direction's bytes delayed by
 *  half the round trip and the first bytes of a new connection by one more round trip (its
 *  handshake), so that connection reuse and concurrency show as on a real link. Stops in its
 *  destructor. */
class DelayProxy
{
public:
    DelayProxy(int upstreamPort, std::chrono::milliseconds roundTrip);
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    bool isListening() const { return m_listener.isListening(); }
    /** "http://127.0.0.1:<port>". */
    QString baseUrl() const { return m_listener.baseUrl(); }

private:
    void serve(int client);
    void forward(int from, int to, bool handshake);

    int m_upstreamPort;
    std::chrono::milliseconds m_roundTrip;
    LoopbackListener m_listener; // last: it serves with everything above
};

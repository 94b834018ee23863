#pragma once

/** A socket listening on 127.0.0.1:`port` (0: a port the system picks, written back to
 *  `port`), or -1 when none can be made. */
int ListenOnLoopback(int& port);

/** A socket connected to 127.0.0.1:`port` with Nagle's delay off, or -1 when the connection is
 *  refused. */
int ConnectToLoopback(int port);

/** Turns Nagle's delay off on `fd`, so that small messages go out at once. */
void SendWithoutDelay(int fd);

// The gateway's HTTP/1.1 side: a listener on the loopback address, one thread per connection,
// POST bodies to the service and its answers back, persistent connections as the client asks.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace pgate {

class Service;
struct Options;

// What one client may hold of the gateway. Settings DBGATEWAY_IDLE_TIMEOUT_MS (no request begun),
// DBGATEWAY_REQUEST_TIMEOUT_MS (one request from its first line to its last byte, and each answer
// sent) and DBGATEWAY_MAX_CONNECTIONS (more are answered 503 and closed).
struct Limits {
    std::chrono::milliseconds idle{60000};
    std::chrono::milliseconds request{30000};
    int32_t maxConnections = 64;
};
Limits LimitsFromSettings();

// Binds 127.0.0.1 on the port (0: one the system chooses); -1 on failure. The chosen port is
// returned through `port`.
int OpenListener(int32_t &port);
// Accepts connections until the process ends.
void Serve(int listener, Service &service, const Options &options);

} // namespace pgate

// What one client may hold of a loopback server.
#pragma once

#include <chrono>
#include <cstdint>

namespace psrv {

// What one client may hold of a server. Settings <PREFIX>_IDLE_TIMEOUT_MS (no request begun),
// <PREFIX>_REQUEST_TIMEOUT_MS (one request from its first line to its last byte, and each answer
// sent) and <PREFIX>_MAX_CONNECTIONS (more are answered 503 and closed).
struct Limits {
    std::chrono::milliseconds idle{60000};
    std::chrono::milliseconds request{30000};
    int32_t maxConnections = 64;
};

} // namespace psrv

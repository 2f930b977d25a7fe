// One open session as the session list shows it.
#pragma once

#include <cstdint>
#include <string>

namespace psql {

struct SessionInfo {
    int64_t id = 0;
    std::string database; // the resolved file
    std::string user;
    std::string module;
    std::string clientInfo;
    std::string host; // the client's host name, where the client library tells it
    int64_t process = 0;
};

} // namespace psql

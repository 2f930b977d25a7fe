// The answer of a loopback server's handler to one request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace psrv {

struct Response {
    int status = 200;
    std::string reason = "OK";
    std::string type = "application/octet-stream";
    std::string body;
    // Sent in front of the body as part of it: lets a handler put a small prolog before a large
    // body without moving the body.
    std::string lead;
    // When set, the bytes of this file follow the body, sent by the system from the file to the
    // socket without passing through the server's memory.
    std::string file;
    std::vector<std::pair<std::string, std::string>> headers;
    int32_t delayMs = 0;
    bool drop = false;     // close without an answer
    size_t truncateTo = 0; // when non-zero: announce the whole body, send this many bytes, close
    bool close = false;    // close after the answer
    bool hangUp = false;   // close after the answer without saying so, as a server whose idle limit ran out
};

} // namespace psrv

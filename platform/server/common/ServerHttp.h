// The loopback servers' HTTP/1.1 side: a listener on 127.0.0.1, one thread per connection,
// requests read with strict length checks and handed to one handler, persistent connections as
// the client asks.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace psrv {

// What one client may hold of a server. Settings <PREFIX>_IDLE_TIMEOUT_MS (no request begun),
// <PREFIX>_REQUEST_TIMEOUT_MS (one request from its first line to its last byte, and each answer
// sent) and <PREFIX>_MAX_CONNECTIONS (more are answered 503 and closed).
struct Limits {
    std::chrono::milliseconds idle{60000};
    std::chrono::milliseconds request{30000};
    int32_t maxConnections = 64;
};
Limits LimitsFromSettings(const std::string &prefix);

struct Request {
    std::string method;
    std::string target; // path and query as sent
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case
    std::string body;

    std::string Path() const { return target.substr(0, target.find('?')); }
    std::string Query() const {
        const size_t q = target.find('?');
        return q == std::string::npos ? std::string() : target.substr(q + 1);
    }
    std::string Header(const std::string &lowerName) const;
};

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
};

using Handler = std::function<Response(const Request &)>;

// Binds 127.0.0.1 on the port (0: one the system chooses); -1 on failure. The chosen port is
// returned through `port`.
int OpenListener(int32_t &port);
// Opens the listener, prints the chosen port on stdout and, when `portFile` is set, writes it
// there; -1 (with the reason on stderr, after `program`) on failure.
int ListenAndAnnounce(int32_t &port, const std::string &portFile, const char *program);
// Written under another name first, so that a reader never sees half a number.
bool WritePortFile(const std::string &file, int32_t port);

// Accepts connections until the process ends.
void Serve(int listener, Handler handler, const Limits &limits);
// The same on a thread of its own.
void ServeInBackground(int listener, Handler handler, const Limits &limits);

// Takes the first line up to LF off the buffer, without CR LF; false while there is no whole line.
bool TakeLine(std::string &buffer, std::string &line);

// A decimal number of digits only, without sign or blanks, that fits the bound.
bool ParseBoundedNumber(const std::string &text, uint64_t bound, uint64_t &out);

} // namespace psrv

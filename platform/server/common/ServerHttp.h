// The loopback servers' HTTP/1.1 side: a listener on 127.0.0.1, one thread per connection,
// requests read with strict length checks and handed to one handler, persistent connections as
// the client asks.
#pragma once

#include "platform/server/common/Limits.h"
#include "platform/server/common/Request.h"
#include "platform/server/common/Response.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace psrv {

// The limits the settings under the prefix give.
Limits LimitsFromSettings(const std::string &prefix);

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

// The connections the servers of this process have accepted so far.
int64_t AcceptedConnections();

// Takes the first line up to LF off the buffer, without CR LF; false while there is no whole line.
bool TakeLine(std::string &buffer, std::string &line);

// A decimal number of digits only, without sign or blanks, that fits the bound.
bool ParseBoundedNumber(const std::string &text, uint64_t bound, uint64_t &out);

} // namespace psrv

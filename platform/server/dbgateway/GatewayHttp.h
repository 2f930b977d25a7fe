// The gateway's HTTP/1.1 side: a listener on the loopback address, one thread per connection,
// POST bodies to the service and its answers back, persistent connections as the client asks.
#pragma once

#include <cstdint>
#include <string>

namespace pgate {

class Service;
struct Options;

// Binds 127.0.0.1 on the port (0: one the system chooses); -1 on failure. The chosen port is
// returned through `port`.
int OpenListener(int32_t &port);
// Accepts connections until the process ends.
void Serve(int listener, Service &service, const Options &options);

} // namespace pgate

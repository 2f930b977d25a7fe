// What this host's own code asks of its memory streams beyond the SDK's stream.
#pragma once

#include <cstddef>
#include <cstdint>

class IPMStream;

namespace hostsim {

// Writes the bytes as XferByte would one by one: in one transfer to the bytes under one of this
// host's memory streams, byte by byte to any other stream.
void WriteStreamBytes(IPMStream *stream, const uint8_t *bytes, size_t count);

} // namespace hostsim

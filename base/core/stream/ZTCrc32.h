// CRC-32 (ISO-HDLC, the one of zlib): pass 0 for the first block and the previous result
// for each further block.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t ZTCrc32(const void *bytes, std::size_t count, uint32_t crc);

// The 256-entry table, built on first use.
const uint32_t *ZTCrc32Table();

// The lowest `bits` bits of value in reverse order.
uint32_t ZTReflectBits(uint32_t value, int bits);

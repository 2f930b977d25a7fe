/*
 * Computes a CRC-32 one byte at a time from a 256-entry table that the first call fills and later
 * calls reuse.
 */
#include "base/core/stream/ZTCrc32.h"

namespace {
constexpr uint32_t kPolynomial = 0x04C11DB7u;

uint32_t g_table[256];
bool g_tableBuilt = false;
} // namespace

uint32_t ZTReflectBits(uint32_t value, int bits) {
    uint32_t result = 0;
    for (int i = 0; i < bits; ++i) {
        result = (result << 1) | (value & 1u);
        value >>= 1;
    }
    return result;
}

const uint32_t *ZTCrc32Table() {
    if (!g_tableBuilt) {
        for (uint32_t i = 0; i < 256; ++i) {
            // The polynomial is in unreflected form, so the index is mirrored into the top byte,
            // divided there bit by bit, and the remainder mirrored back. Index 1 starts as
            // 0x80000000 and ends as 0x77073096.
            uint32_t entry = ZTReflectBits(i, 8) << 24;
            for (int bit = 0; bit < 8; ++bit)
                entry = (entry & 0x80000000u) ? (entry << 1) ^ kPolynomial : entry << 1;
            g_table[i] = ZTReflectBits(entry, 32);
        }
        g_tableBuilt = true;
    }
    return g_table;
}

uint32_t ZTCrc32(const void *bytes, std::size_t count, uint32_t crc) {
    if (!bytes)
        return crc;
    const uint32_t *table = ZTCrc32Table();
    const auto *p = static_cast<const uint8_t *>(bytes);
    // Undoes the final inversion of the previous call, which is what lets blocks be chained; a
    // first crc of 0 becomes the start value 0xFFFFFFFF.
    crc = ~crc;
    for (std::size_t i = 0; i < count; ++i)
        crc = table[(crc ^ p[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

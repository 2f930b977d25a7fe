// Byte order of the library's binary forms: every multi-byte integer is stored most
// significant byte first. ZTToBigEndianN gives the value whose bytes in memory are in that
// order; ZTFromBigEndianN turns such a value back. Both are the identity on a big-endian host.
#pragma once

#include <bit>
#include <cstdint>

constexpr uint16_t ZTSwap16(uint16_t v) {
    return static_cast<uint16_t>((v >> 8) | (v << 8));
}

namespace zt_byteorder {
constexpr uint32_t Swap32(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}
constexpr uint64_t Swap64(uint64_t v) {
    return (uint64_t{Swap32(static_cast<uint32_t>(v))} << 32) | Swap32(static_cast<uint32_t>(v >> 32));
}
} // namespace zt_byteorder

constexpr uint16_t ZTToBigEndian16(uint16_t v) {
    return std::endian::native == std::endian::big ? v : ZTSwap16(v);
}
constexpr uint32_t ZTToBigEndian32(uint32_t v) {
    return std::endian::native == std::endian::big ? v : zt_byteorder::Swap32(v);
}
constexpr uint64_t ZTToBigEndian64(uint64_t v) {
    return std::endian::native == std::endian::big ? v : zt_byteorder::Swap64(v);
}

constexpr uint16_t ZTFromBigEndian16(uint16_t v) {
    return ZTToBigEndian16(v);
}
constexpr uint32_t ZTFromBigEndian32(uint32_t v) {
    return ZTToBigEndian32(v);
}
constexpr uint64_t ZTFromBigEndian64(uint64_t v) {
    return ZTToBigEndian64(v);
}

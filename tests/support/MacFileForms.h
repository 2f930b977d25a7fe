// Files in the coded forms a file server may deliver: BinHex 4.0 text and MacBinary streams,
// built after the published formats so that the decoders are tested against an outside writer.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// CRC-16/XMODEM (polynomial 0x1021, start 0), as both formats use it.
inline uint16_t MacCrc16(const std::string &bytes) {
    uint16_t crc = 0;
    for (unsigned char b : bytes) {
        crc ^= static_cast<uint16_t>(b << 8);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

inline std::string MacBe32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

inline std::string MacWithCrc(const std::string &bytes, uint16_t flip = 0) {
    const uint16_t crc = static_cast<uint16_t>(MacCrc16(bytes) ^ flip);
    return bytes + static_cast<char>(crc >> 8) + static_cast<char>(crc & 0xFF);
}

// The BinHex header of a file: name, type and creator, flags, fork lengths (no CRC).
inline std::string BinHexHeader(const std::string &name, uint32_t dataLength) {
    std::string header;
    header += static_cast<char>(name.size());
    header += name;
    header += '\0';
    header += "TEXTMACS";
    header += std::string(2, '\0');
    header += MacBe32(dataLength) + MacBe32(0);
    return header;
}

// BinHex run-length coding: runs of 3 to 255 equal bytes become byte, 0x90, count; 0x90 itself
// is escaped as 0x90 0x00.
inline std::string BinHexRle(const std::string &bytes) {
    std::string rle;
    for (size_t k = 0; k < bytes.size();) {
        const char b = bytes[k];
        size_t run = 1;
        while (k + run < bytes.size() && bytes[k + run] == b && run < 255)
            ++run;
        if (b == '\x90') {
            rle += "\x90";
            rle += '\0';
            run = 1;
        } else if (run >= 3) {
            rle += b;
            rle += '\x90';
            rle += static_cast<char>(run);
        } else {
            rle.append(run, b);
        }
        k += run;
    }
    return rle;
}

// Six-bit characters between colons, in lines of 64.
inline std::string BinHexSixBit(const std::string &bytes) {
    static const char kAlphabet[] = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
    std::string chars;
    uint32_t acc = 0;
    int bits = 0;
    for (unsigned char b : bytes) {
        acc = (acc << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            chars += kAlphabet[(acc >> bits) & 0x3F];
        }
    }
    if (bits > 0)
        chars += kAlphabet[(acc << (6 - bits)) & 0x3F];
    std::string out = ":";
    for (size_t k = 0; k < chars.size(); k += 64)
        out += chars.substr(k, 64) + (k + 64 < chars.size() ? "\r\n" : "");
    return out + ":\r\n";
}

// BinHex 4.0: header and data fork each with their CRC, an empty resource fork, run-length
// coded, in six-bit characters. With `damage` the data fork's CRC is wrong.
inline std::string BinHexFile(const std::string &name, const std::string &data, bool damage = false) {
    const std::string plain = MacWithCrc(BinHexHeader(name, static_cast<uint32_t>(data.size()))) +
                              MacWithCrc(data, damage ? 0x5A5A : 0) + std::string(2, '\0');
    return "(This file must be converted with BinHex 4.0)\r\n" + BinHexSixBit(BinHexRle(plain));
}

// MacBinary II: the 128-byte header (name, type and creator, fork lengths, version bytes and
// the header CRC), the data fork and the resource fork, each padded to a multiple of 128.
inline std::string MacBinaryFile(const std::string &name, const std::string &data, const std::string &resource) {
    std::string h(128, '\0');
    h[1] = static_cast<char>(name.size());
    h.replace(2, name.size(), name);
    h.replace(65, 8, "BINAMCOD");
    h.replace(83, 4, MacBe32(static_cast<uint32_t>(data.size())));
    h.replace(87, 4, MacBe32(static_cast<uint32_t>(resource.size())));
    h[122] = static_cast<char>(129);
    h[123] = static_cast<char>(129);
    const uint16_t crc = MacCrc16(h.substr(0, 124));
    h[124] = static_cast<char>(crc >> 8);
    h[125] = static_cast<char>(crc & 0xFF);
    auto padded = [](const std::string &fork) { return fork + std::string((128 - fork.size() % 128) % 128, '\0'); };
    return h + padded(data) + padded(resource);
}

} // namespace testsupport

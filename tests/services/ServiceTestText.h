// Texts the service tests build: a scrambled login as clients send it, and
// Base64 both ways (without line breaks; decoding skips every other character).
#pragma once

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace servicestest {

// The scrambled form of a user name or password (the cipher key setting must be in place).
inline std::string Scrambled(const char *text) {
    PwCrypt crypt(40);
    ZTString out;
    EXPECT_EQ(crypt.Encrypt(ZTString(text), out), 0);
    return testsupport::S(out);
}

inline const char *const kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

inline std::string Base64Of(const std::string &data) {
    std::string out;
    for (size_t i = 0; i < data.size(); i += 3) {
        const uint32_t v = (static_cast<uint8_t>(data[i]) << 16) |
                           ((i + 1 < data.size() ? static_cast<uint8_t>(data[i + 1]) : 0) << 8) |
                           (i + 2 < data.size() ? static_cast<uint8_t>(data[i + 2]) : 0);
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += i + 1 < data.size() ? kBase64Alphabet[(v >> 6) & 63] : '=';
        out += i + 2 < data.size() ? kBase64Alphabet[v & 63] : '=';
    }
    return out;
}

inline std::string FromBase64(const std::string &text) {
    const std::string alphabet = kBase64Alphabet;
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const size_t v = alphabet.find(c);
        if (c == '\0' || v == std::string::npos)
            continue;
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

} // namespace servicestest

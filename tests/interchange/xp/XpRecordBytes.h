// Stored bytes of the XPress-style records as hex text, for tables of value and expected bytes.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "tests/host/values/ValueBytes.h"

#include <string>

namespace xprecordbytes {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

// What Write produces while a checksum is taken (ids and host references left out).
inline std::string ChecksumHex(ZTStruct &value) {
    value.SetChecksumPass(1);
    std::string hex = WriteHex(value);
    value.SetChecksumPass(0);
    return hex;
}

// The hex of one double member as the plain (not compact) stream writes it, e.g. Dbl(1, "1.")
// for tag 1 and 1.0: the tag word, the text length and the text.
inline std::string Dbl(int tag, const std::string &text) {
    char head[16];
    std::snprintf(head, sizeof head, "%02x %02x %02x %02x", 0x40 | ((tag >> 8) & 0x0F), tag & 0xFF,
                  static_cast<int>(text.size() >> 8), static_cast<int>(text.size() & 0xFF));
    return head + (" " + valuebytes::Hex(reinterpret_cast<const uint8_t *>(text.data()), text.size()));
}

} // namespace xprecordbytes

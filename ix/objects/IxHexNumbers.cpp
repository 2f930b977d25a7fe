/*
 * Turns doubles into hexadecimal text and back by moving their raw 64 bits through memcpy, so no
 * decimal rounding takes place. The parser under both readers works on a pointer and a length,
 * which lets HexToDouble pass it the two halves of one text without copying them.
 */
#include "ix/objects/IxHexNumbers.h"

#include <cstring>

namespace ix_hex_numbers {

int32_t DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Empty text or a leading foreign character gives 0. Beyond eight digits the shift drops the
// oldest ones, so "123456789" yields 0x23456789.
uint32_t HexToInt(const char *text, int32_t length) {
    uint32_t value = 0;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t digit = DigitValue(text[i]);
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return value;
}

} // namespace ix_hex_numbers

uint32_t HexToInt(const ZTString &text) {
    return text.GetText() ? ix_hex_numbers::HexToInt(text.GetText(), text.GetLength()) : 0;
}

double HexToDouble(const ZTString &text) {
    const char *chars = text.GetText();
    // Null text counts as length 0, so neither loop touches the pointer and the result is 0.0.
    const int32_t length = chars ? text.GetLength() : 0;
    int32_t blank = 0;
    while (blank < length && chars[blank] != ' ')
        ++blank;
    const uint64_t high = ix_hex_numbers::HexToInt(chars, blank);
    // Without a blank the low half is 0. For "40280000 0" blank is 8, high is 0x40280000 and low
    // is 0, which makes 12.0.
    const uint64_t low = blank < length ? ix_hex_numbers::HexToInt(chars + blank + 1, length - blank - 1) : 0;
    const uint64_t bits = (high << 32) | low;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const ZTString &DoubleToHex(ZTString &out, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    out.Format("%x %x", static_cast<unsigned>(static_cast<uint32_t>(bits >> 32)),
               static_cast<unsigned>(static_cast<uint32_t>(bits)));
    return out;
}

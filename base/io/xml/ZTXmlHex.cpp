/*
 * Converts between a byte buffer and blank-separated hex pairs. Decoding checks the length, sizes
 * the buffer for the result, then collects bytes in a stack block and writes them out block by
 * block; every failure goes through one helper that releases the buffer.
 */
#include "base/io/xml/ZTXmlHex.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"

ZTWString ZTXmlHexEncode(const ZTBuffer &bytes) {
    static const char16_t kDigits[] = u"0123456789abcdef";
    ZTWString text;
    const int32_t n = bytes.GetSize();
    if (n <= 0)
        return text;
    // Two digits for each byte and a blank between bytes: 3 bytes take 8 units.
    text.Reserve(n * 3 - 1);
    const uint8_t *data = bytes.GetData();
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0)
            text.AppendChar(u' ');
        text.AppendChar(kDigits[data[i] >> 4]);
        text.AppendChar(kDigits[data[i] & 0x0F]);
    }
    return text;
}

namespace {

int32_t HexValue(char16_t unit) {
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

int32_t Fail(ZTBuffer &bytes, int32_t code) {
    bytes.Release();
    return code;
}

} // namespace

int32_t ZTXmlHexDecode(const ZTWString &text, ZTBuffer &bytes) {
    const int32_t length = text.GetLength();
    // A valid text has 3n - 1 units, so "00 ab" with 5 gives 2 bytes. The empty text skips this
    // check and gives a count of 0.
    if (length > 0 && (length + 1) % 3 != 0)
        return Fail(bytes, ZTErr::FLT_SYNTAX);
    const int32_t count = (length + 1) / 3;
    int32_t r = bytes.SetSize(count);
    if (r)
        return Fail(bytes, r);

    const char16_t *units = text.GetText();
    uint8_t block[1024];
    int32_t pending = 0;
    int32_t offset = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t at = i * 3;
        const int32_t high = HexValue(units[at]);
        const int32_t low = HexValue(units[at + 1]);
        // The last pair has no blank after it; testing i first also avoids reading past the text.
        if (high < 0 || low < 0 || (i + 1 < count && units[at + 2] != u' '))
            return Fail(bytes, ZTErr::FLT_SYNTAX);
        block[pending++] = static_cast<uint8_t>(high << 4 | low);
        if (pending == static_cast<int32_t>(sizeof block)) {
            if ((r = bytes.Write(block, offset, pending)) != 0)
                return Fail(bytes, r);
            offset += pending;
            pending = 0;
        }
    }
    // Writes the remainder that did not fill a whole block.
    if (pending > 0 && (r = bytes.Write(block, offset, pending)) != 0)
        return Fail(bytes, r);
    bytes.SetFill(count);
    return 0;
}

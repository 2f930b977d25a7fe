/*
 * Converts text between UTF-8, code pages and UTF-16 units. Decoding goes through _UTF8Reader,
 * which hands out one unit per call and holds back the second half of a surrogate pair for the
 * next call. Encoding joins pairs with CodePointAt where the source is a wide string, checks the
 * size of the sequence against the 8-bit string's limit, and then appends it byte by byte.
 */
#include "base/core/string/ZTUtf8.h"

#include "base/core/string/ZTCodePage.h"

namespace {

bool IsContinuation(uint8_t b) {
    return (b & 0xC0) == 0x80;
}
bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Length of the sequence at units[i] and its code point: a valid pair is one code point.
uint32_t CodePointAt(const char16_t *units, int32_t length, int32_t i, int32_t &used) {
    const char16_t u = units[i];
    // D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. A high half at the very end has no
    // partner to read and falls through as a single unit.
    if (IsHighSurrogate(u) && i + 1 < length && IsLowSurrogate(units[i + 1])) {
        used = 2;
        return 0x10000 + ((static_cast<uint32_t>(u - 0xD800) << 10) | (units[i + 1] - 0xDC00u));
    }
    used = 1;
    return u;
}

} // namespace

int32_t _UTF8Reader::Next(char16_t &unit) {
    // A low half is at least 0xDC00, so 0 can stand for "none pending".
    if (m_pendingLow) {
        unit = m_pendingLow;
        m_pendingLow = 0;
        return 0;
    }
    const auto *s = reinterpret_cast<const uint8_t *>(m_text.GetText());
    const uint16_t length = m_text.GetLength();
    uint32_t value = 0;
    // A value of 0 means nothing decoded yet, so the loop moves on past malformed bytes, and past
    // a 0 byte as well.
    while (m_pos < length && value == 0) {
        const uint8_t c = s[m_pos++];
        const uint16_t rest = length - m_pos;
        if (c < 0x80) {
            value = c;
            continue;
        }
        if (c >= 0xC0 && c <= 0xDF) {
            if (rest >= 1)
                value = static_cast<uint32_t>(c & 0x1F) << 6;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // Both following bytes must exist before either is read; otherwise only the lead is
            // dropped. E2 82 AC builds 0x2000, then 0x2080, and the shared last step below makes
            // it 0x20AC.
            if (rest >= 2) {
                value = static_cast<uint32_t>(c & 0x0F) << 12;
                const uint8_t e = s[m_pos++];
                if (!IsContinuation(e))
                    value = 0;
                else
                    value += static_cast<uint32_t>(e & 0x3F) << 6;
            }
        } else if (c >= 0xF0 && c <= 0xF4) {
            // Four bytes: one character outside the basic plane, delivered as a pair. A byte
            // that breaks the sequence is not swallowed: it starts the next character.
            if (rest < 3)
                continue;
            uint32_t cp = c & 0x07;
            int i = 0;
            for (; i < 3 && IsContinuation(s[m_pos]); ++i)
                cp = (cp << 6) | (s[m_pos++] & 0x3F);
            // Refuses broken sequences, values that need fewer than four bytes, and values beyond
            // what a surrogate pair can express. F0 9F 98 80 passes as 0x1F600 and leaves as D83D,
            // then DE00.
            if (i < 3 || cp < 0x10000 || cp > 0x10FFFF)
                continue;
            cp -= 0x10000;
            m_pendingLow = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
            unit = static_cast<char16_t>(0xD800 + (cp >> 10));
            return 0;
        } else {
            continue; // stray continuation byte or an invalid lead
        }
        // Last byte of two- and three-byte sequences; the length checks above guarantee it is
        // there. C3 A9 arrives as 0xC0 and becomes 0xE9.
        if (value != 0) {
            const uint8_t d = s[m_pos++];
            if (!IsContinuation(d))
                value = 0;
            else
                value += d & 0x3F;
        }
    }
    unit = static_cast<char16_t>(value);
    return value != 0 ? 0 : 1;
}

int32_t _UTF8Reader::Count() {
    // Counting decodes the whole text from the start, so the reading position and a pending half
    // are put back afterwards.
    const uint16_t pos = m_pos;
    const char16_t pending = m_pendingLow;
    m_pos = 0;
    m_pendingLow = 0;
    int32_t n = 0;
    char16_t unit;
    while (Next(unit) == 0)
        ++n;
    m_pos = pos;
    m_pendingLow = pending;
    return n;
}

int32_t _WStrReader::Next(char16_t &unit) {
    if (m_pos >= m_text.GetLength()) {
        unit = 0;
        return 1;
    }
    unit = m_text.GetText()[m_pos++];
    return 0;
}

ZTString ZTUTF8ToCodePage(const ZTString &utf8, int32_t codePage) {
    _UTF8Reader reader(utf8);
    // Every unit delivered uses up at least one byte of input, so the source length is room
    // enough.
    ZTString result(nullptr, 0, utf8.GetLength());
    char16_t unit;
    while (reader.Next(unit) == 0) {
        // Each half of a surrogate pair is looked up by itself, so such a character leaves two
        // characters in the result.
        const uint8_t b = ZTUnitToCodePage(unit, codePage);
        result.AppendChar(b ? static_cast<char>(b) : '?');
    }
    return result;
}

ZTString ZTCodePageToUTF8(const ZTString &text, int32_t codePage) {
    ZTString result;
    const char *s = text.GetText();
    for (uint16_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = ZTCodePageToUnit(static_cast<uint8_t>(s[i]), codePage);
        // Tested before writing so that no sequence is cut in the middle: at length 65,521 a
        // three-byte unit would reach 65,524 and the conversion stops.
        if (result.GetLength() + ZTUTF8CodePointLength(unit) > ZTStringMaxLength)
            break;
        ZTAppendUTF8(unit, result);
    }
    return result;
}

ZTWString ZTWStringFromUTF8(const ZTString &utf8) {
    _UTF8Reader reader(utf8);
    // Count leaves the reader at the start, so the loop below still sees the whole text.
    ZTWString result(nullptr, 0, reader.Count());
    char16_t unit;
    while (reader.Next(unit) == 0)
        result.AppendChar(unit);
    return result;
}

// The limits must match the branches of ZTAppendUTF8CodePoint, because callers measure here and
// write there.
int32_t ZTUTF8CodePointLength(uint32_t codePoint) {
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    return 4;
}

int32_t ZTUTF8Length(const ZTWString &text) {
    const char16_t *units = text.GetText();
    const int32_t length = text.GetLength();
    int32_t total = 0;
    for (int32_t i = 0; i < length;) {
        int32_t used;
        total += ZTUTF8CodePointLength(CodePointAt(units, length, i, used));
        i += used;
    }
    return total;
}

ZTString ZTWStringToUTF8(const ZTWString &text) {
    const int32_t bytes = ZTUTF8Length(text);
    // The clamp comes before the narrowing: 70,000 bytes cast directly to 16 bits would ask for
    // room for only 4,464.
    ZTString result(nullptr, 0, bytes > ZTStringMaxLength ? ZTStringMaxLength : static_cast<uint16_t>(bytes));
    const char16_t *units = text.GetText();
    const int32_t length = text.GetLength();
    for (int32_t i = 0; i < length;) {
        int32_t used;
        const uint32_t cp = CodePointAt(units, length, i, used);
        if (result.GetLength() + ZTUTF8CodePointLength(cp) > ZTStringMaxLength)
            break;
        ZTAppendUTF8CodePoint(cp, result);
        i += used;
    }
    return result;
}

void ZTAppendUTF8(char16_t unit, ZTString &out) {
    ZTAppendUTF8CodePoint(unit, out);
}

// Does not check for room; the converters above do that first, for the whole sequence. 0x20AC
// becomes E2 82 AC, and a value above 0x10FFFF appends nothing.
void ZTAppendUTF8CodePoint(uint32_t cp, ZTString &out) {
    if (cp < 0x80) {
        out.AppendChar(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.AppendChar(static_cast<char>(0xC0 | (cp >> 6)));
        out.AppendChar(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.AppendChar(static_cast<char>(0xE0 | (cp >> 12)));
        out.AppendChar(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.AppendChar(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp <= 0x10FFFF) {
        out.AppendChar(static_cast<char>(0xF0 | (cp >> 18)));
        out.AppendChar(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.AppendChar(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.AppendChar(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

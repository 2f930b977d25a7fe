#include "base/core/value/ZTNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Memory.h"

namespace {

constexpr int32_t kBadNumber = ZTErr::NUM_TYPMIS;
constexpr int16_t kMaxDigits = 0x7FFF;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// Scratch memory of the parser; small texts stay on the stack.
class Scratch {
public:
    explicit Scratch(uint32_t size) {
        if (size <= sizeof(m_inline)) {
            m_data = m_inline;
        } else {
            m_data = static_cast<char *>(psys::Alloc(size));
            m_heap = true;
        }
    }
    ~Scratch() {
        if (m_heap)
            psys::Free(m_data);
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    char *Data() const { return m_data; }

private:
    char m_inline[160];
    char *m_data = nullptr;
    bool m_heap = false;
};

// A run of characters inside a scratch block.
struct Run {
    char *data;
    uint32_t length;
};

// Rounds half away from zero at a digit position, then cuts there. The block must have room
// for one more character: a carry out of the first digit inserts a "1".
void RoundDigits(char *text, uint32_t &length, uint32_t pos) {
    if (pos >= length)
        return;
    if (pos == 0) {
        length = 0;
        return;
    }
    uint32_t look = pos;
    if (IsSeparator(text[pos]) && pos + 1 < length)
        look = pos + 1;
    if (text[look] >= '5' && text[look] <= '9') {
        const uint32_t firstDigit = text[0] == '-' ? 1 : 0;
        for (uint32_t i = pos; i-- > 0;) {
            char &c = text[i];
            if (c >= '0' && c <= '8') {
                ++c;
                break;
            }
            if (IsSeparator(c))
                continue;
            if (c != '9')
                break;
            c = '0';
            if (i == firstDigit) {
                std::memmove(text + i + 1, text + i, length - i);
                text[i] = '1';
                ++length;
                ++pos;
                break;
            }
        }
    }
    length = pos;
}

uint32_t FindChar(const char *text, uint32_t length, char c, uint32_t start = 0) {
    for (uint32_t i = start; i < length; ++i)
        if (text[i] == c)
            return i;
    return UINT32_MAX;
}

// Removes every "," after the first character of a text that has a decimal point; they must
// stand exactly 4 apart, counted together with the point.
bool RemoveGroupSeparators(char *text, uint32_t &length, uint32_t &point) {
    bool ok = true;
    bool any = false;
    uint32_t previous = point == 0 ? 0 : UINT32_MAX;
    uint32_t write = 1;
    for (uint32_t read = 1; read < length; ++read) {
        const char c = text[read];
        if (c == ',' || read == point) {
            if (c == ',')
                any = true;
            if (ok && previous != UINT32_MAX && read - previous != 4)
                ok = false;
            previous = read;
        }
        if (c == ',')
            continue;
        if (read == point)
            point = write;
        text[write++] = c;
    }
    length = std::min(length, write);
    return ok || !any;
}

// Magnitude of the digits of a normal-form text (up to a "." or the end), saturated.
bool ParseMagnitude(const char *digits, uint32_t length, uint64_t &value) {
    value = 0;
    bool exact = true;
    for (uint32_t i = 0; i < length && IsDigit(digits[i]); ++i) {
        const uint64_t d = static_cast<uint64_t>(digits[i] - '0');
        if (value > (UINT64_MAX - d) / 10) {
            value = UINT64_MAX;
            exact = false;
        } else if (exact) {
            value = value * 10 + d;
        }
    }
    return exact;
}

// The integer part of a normal-form text clamped to [minimum, maximum]; false when it lay outside.
bool IntegerPart(const ZTString &text, int64_t minimum, uint64_t maximum, int64_t &out) {
    const char *p = text.GetText();
    uint32_t n = text.GetLength();
    const bool negative = n > 0 && p[0] == '-';
    if (negative) {
        ++p;
        --n;
    }
    uint64_t magnitude = 0;
    const bool exact = ParseMagnitude(p, n, magnitude);
    if (negative) {
        const uint64_t limit = static_cast<uint64_t>(0) - static_cast<uint64_t>(minimum);
        if (!exact || magnitude > limit) {
            out = minimum;
            return false;
        }
        out = static_cast<int64_t>(static_cast<uint64_t>(0) - magnitude);
        return true;
    }
    if (!exact || magnitude > maximum) {
        out = static_cast<int64_t>(maximum);
        return false;
    }
    out = static_cast<int64_t>(magnitude);
    return true;
}

// The whole-number conversion shared by GetLong and GetInt64.
int32_t ToInteger(const ZTString &text, int64_t minimum, uint64_t maximum, int64_t &out) {
    const bool inRange = IntegerPart(text, minimum, maximum, out);
    if (text.FindChar('.') != ZTString::npos)
        return kBadNumber;
    return inRange ? 0 : kBadNumber;
}

} // namespace

void ZTNumber::Clear() {
    m_text.Empty();
    m_precision = 0;
    m_scale = -1;
}

int32_t ZTNumber::SetText(const ZTString &text) {
    return SetBytes(text.GetText(), text.GetLength());
}

int32_t ZTNumber::SetTextA(const char *text) {
    return SetBytes(text ? text : "", text ? static_cast<uint32_t>(std::strlen(text)) : 0);
}

int32_t ZTNumber::SetBytes(const char *source, uint32_t sourceLength) {
    int32_t result = 0;
    // Room for the text, a sign, a carried "1" and a terminator, twice: work copy and output.
    const uint32_t room = sourceLength + 4;
    Scratch scratch(room * 2);
    if (!scratch.Data()) {
        // The column's precision and scale stay; only the value is lost.
        m_text.Empty();
        return ZTErr::ALLOCERR;
    }
    char *work = scratch.Data();
    char *out = work + room;
    std::memcpy(work, source, sourceLength);
    uint32_t length = sourceLength;

    // 1. Sign.
    bool negative = false;
    if (length > 0 && (work[0] == '-' || work[0] == '+')) {
        negative = work[0] == '-';
        std::memmove(work, work + 1, --length);
        if (length == 0)
            result = kBadNumber;
        if (negative && length == 1 && work[0] == '0')
            negative = false;
    }

    // 2. Decimal and group separators.
    uint32_t point = FindChar(work, length, '.');
    if (point != UINT32_MAX) {
        if (!RemoveGroupSeparators(work, length, point))
            result = kBadNumber;
    } else {
        point = FindChar(work, length, ',');
    }

    // 3. Split into integer part and fraction; scale 0 rounds by the first fraction digit.
    Run integer{work, length};
    Run fraction{work + length, 0};
    if (point != UINT32_MAX) {
        if (length == 1)
            result = kBadNumber;
        fraction = Run{work + point + 1, length - point - 1};
        if (m_scale == 0) {
            RoundDigits(work, length, point);
            integer.length = length;
            fraction.length = 0;
        } else {
            integer.length = point;
        }
    }

    // 4. Only digits in both parts.
    for (uint32_t i = 0; i < integer.length; ++i) {
        if (!IsDigit(integer.data[i])) {
            integer.length = i;
            fraction.length = 0;
            result = kBadNumber;
            break;
        }
    }
    for (uint32_t i = 0; i < fraction.length; ++i) {
        if (!IsDigit(fraction.data[i])) {
            fraction.length = i;
            result = kBadNumber;
            break;
        }
    }

    // 5. Leading zeros of the integer, trailing zeros of the fraction.
    while (integer.length > 0 && integer.data[0] == '0') {
        ++integer.data;
        --integer.length;
    }
    if (m_scale != 0) {
        while (fraction.length > 0 && fraction.data[fraction.length - 1] == '0')
            --fraction.length;
    } else {
        fraction.length = 0;
    }

    // 6. and 7. Learn or enforce scale and precision; too many integer digits lose the top ones.
    if (m_scale < 0)
        m_scale = static_cast<int16_t>(std::min<uint32_t>(fraction.length, kMaxDigits));
    if (m_precision != 0) {
        const uint32_t allowed = static_cast<uint32_t>(std::max(0, m_precision - m_scale));
        if (integer.length > allowed) {
            integer.data += integer.length - allowed;
            integer.length = allowed;
            result = kBadNumber;
            // The kept digits may start with zeros (108860 in five digits is 08860); the
            // normal form and Compare allow none.
            while (integer.length > 0 && integer.data[0] == '0') {
                ++integer.data;
                --integer.length;
            }
        }
    } else {
        const uint32_t digits = std::max<uint32_t>(integer.length + fraction.length, 1);
        m_precision = static_cast<int16_t>(std::min<uint32_t>(digits, kMaxDigits));
    }

    // 8. and 9. Build the text and round the fraction to the scale.
    uint32_t n = 0;
    if (negative)
        out[n++] = '-';
    if (integer.length == 0) {
        out[n++] = '0';
    } else {
        std::memcpy(out + n, integer.data, integer.length);
        n += integer.length;
    }
    if (fraction.length > 0) {
        out[n++] = '.';
        std::memcpy(out + n, fraction.data, fraction.length);
        const uint32_t firstFraction = n;
        n += fraction.length;
        if (fraction.length > static_cast<uint32_t>(m_scale))
            RoundDigits(out, n, firstFraction + static_cast<uint32_t>(m_scale));
    }

    // 10. No negative zero.
    if (negative) {
        bool zero = true;
        for (uint32_t i = 1; i < n && zero; ++i)
            zero = !IsDigit(out[i]) || out[i] == '0';
        if (zero) {
            std::memmove(out, out + 1, n - 1);
            --n;
        }
    }

    m_text.AssignCount(out, static_cast<uint16_t>(std::min<uint32_t>(n, ZTStringMaxLength)));
    return result;
}

// Numbers are plain ASCII; the code pages matter only for what is not a number.
int32_t ZTNumber::SetWText(const ZTWString &text) {
    return SetText(ZTWideToString(text, ZTCodePageMerged));
}

ZTWString ZTNumber::GetWText() const {
    return ZTStringToWide(m_text, ZTCodePageWestern);
}

int32_t ZTNumber::SetScaled(const ZTString &digits, uint16_t scale, int16_t precision) {
    const char *p = digits.GetText();
    const uint32_t length = digits.GetLength();
    const uint32_t sign = length > 0 && (p[0] == '-' || p[0] == '+') ? 1 : 0;
    const uint32_t count = length - sign;
    m_scale = static_cast<int16_t>(std::min<uint32_t>(scale, kMaxDigits));
    m_precision = precision != 0 ? precision : static_cast<int16_t>(std::min<uint32_t>(count, kMaxDigits));
    if (scale == 0)
        return SetText(digits);

    // Fewer digits than the scale: zeros in front of them, so 5 at scale 2 is .05.
    const uint32_t integerDigits = count > scale ? count - scale : 0;
    const uint32_t fractionDigits = count - integerDigits;
    const uint32_t zeros = scale - fractionDigits;
    Scratch scratch(sign + integerDigits + 1 + scale);
    char *text = scratch.Data();
    if (!text) {
        m_text.Empty();
        return ZTErr::ALLOCERR;
    }
    uint32_t n = 0;
    if (sign)
        text[n++] = p[0];
    std::memcpy(text + n, p + sign, integerDigits);
    n += integerDigits;
    text[n++] = '.';
    std::memset(text + n, '0', zeros);
    n += zeros;
    std::memcpy(text + n, p + sign + integerDigits, fractionDigits);
    n += fractionDigits;
    return SetBytes(text, n);
}

int32_t ZTNumber::SetPrecisionScale(int16_t precision, int16_t scale) {
    if (precision == m_precision && scale == m_scale)
        return 0;
    m_precision = precision;
    m_scale = scale;
    if (m_text.IsEmpty())
        return 0;
    const ZTString own = m_text;
    return SetText(own);
}

int32_t ZTNumber::SetDouble(double value) {
    // Fixed notation with six fraction digits in the C locale, whatever the process locale says.
    char text[400];
    const auto res = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 6);
    const uint32_t n = res.ec == std::errc() ? static_cast<uint32_t>(res.ptr - text) : 0;
    return SetBytes(text, n);
}

int32_t ZTNumber::SetLong(int32_t value) {
    return SetInt64(value);
}

int32_t ZTNumber::SetInt64(int64_t value) {
    char text[24];
    const auto res = std::to_chars(text, text + sizeof(text), value);
    return SetBytes(text, static_cast<uint32_t>(res.ptr - text));
}

int32_t ZTNumber::SetInt64Parts(int32_t high, uint32_t low) {
    const uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low;
    return SetInt64(static_cast<int64_t>(bits));
}

int32_t ZTNumber::GetLong(int32_t &out) const {
    int64_t value = 0;
    const int32_t result = ToInteger(m_text, INT32_MIN, INT32_MAX, value);
    out = static_cast<int32_t>(value);
    return result;
}

int32_t ZTNumber::GetInt64(int64_t &out) const {
    return ToInteger(m_text, INT64_MIN, INT64_MAX, out);
}

int32_t ZTNumber::GetDouble(double &out) const {
    out = 0.0;
    const char *p = m_text.GetText();
    const char *end = p + m_text.GetLength();
    if (p == end)
        return 0;
    const auto res = std::from_chars(p, end, out, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the double range: infinity for large values, zero for tiny ones, like strtod.
        const bool negative = p[0] == '-';
        const char *digits = p + (negative ? 1 : 0);
        const bool large = !(digits[0] == '0' && (digits + 1 == end || digits[1] == '.'));
        out = large ? HUGE_VAL : 0.0;
        if (negative)
            out = -out;
    }
    return 0;
}

ZTString ZTNumber::GetFixedDigits() const {
    const char *p = m_text.GetText();
    const uint32_t length = m_text.GetLength();
    const bool negative = length > 0 && p[0] == '-';
    const char *digits = p + (negative ? 1 : 0);
    const uint32_t count = length - (negative ? 1 : 0);
    const uint32_t point = FindChar(digits, count, '.');
    const uint32_t integerDigits = point == UINT32_MAX ? count : point;
    const uint32_t fractionDigits = point == UINT32_MAX ? 0 : count - point - 1;
    const uint32_t padFraction =
        m_scale > 0 && fractionDigits < static_cast<uint32_t>(m_scale) ? m_scale - fractionDigits : 0;
    const uint32_t body = integerDigits + fractionDigits + padFraction;
    const uint32_t padFront = m_precision > 0 && body < static_cast<uint32_t>(m_precision) ? m_precision - body : 0;
    const uint32_t total = (negative ? 1 : 0) + padFront + body;

    Scratch scratch(total + 1);
    char *text = scratch.Data();
    if (!text)
        return ZTString();
    uint32_t n = 0;
    if (negative)
        text[n++] = '-';
    std::memset(text + n, '0', padFront);
    n += padFront;
    std::memcpy(text + n, digits, integerDigits);
    n += integerDigits;
    if (fractionDigits > 0)
        std::memcpy(text + n, digits + point + 1, fractionDigits);
    n += fractionDigits;
    std::memset(text + n, '0', padFraction);
    n += padFraction;
    return ZTString(text, static_cast<uint16_t>(std::min<uint32_t>(n, ZTStringMaxLength)));
}

int32_t ZTNumber::Compare(const ZTNumber &other) const {
    const char *a = m_text.GetText();
    const char *b = other.m_text.GetText();
    const uint32_t lengthA = m_text.GetLength();
    const uint32_t lengthB = other.m_text.GetLength();
    const bool negativeA = lengthA > 0 && a[0] == '-';
    const bool negativeB = lengthB > 0 && b[0] == '-';
    if (negativeA != negativeB)
        return negativeA ? -1 : 1;

    // Same sign: the longer integer part is the larger magnitude, then digit by digit. The
    // texts hold only digits, "-" and "." here, so byte order is the locale's order too.
    int32_t magnitude = 0;
    const uint32_t integerA = std::min(FindChar(a, lengthA, '.'), lengthA);
    const uint32_t integerB = std::min(FindChar(b, lengthB, '.'), lengthB);
    if (integerA != integerB) {
        magnitude = integerA < integerB ? -1 : 1;
    } else {
        const int c = std::strcmp(a, b);
        magnitude = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return negativeA ? -magnitude : magnitude;
}

bool ZTNumber::Differs(const ZTNumber &other) const {
    return m_precision != other.m_precision || m_scale != other.m_scale || m_text != other.m_text;
}

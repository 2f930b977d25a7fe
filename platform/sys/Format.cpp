#include "platform/sys/Format.h"

#include "platform/sys/Memory.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <locale.h>

namespace psys {
namespace {

// Bounded output: keeps room for the terminator and silently drops what does not fit.
template <class Out> class Sink {
public:
    Sink(Out *out, std::size_t capacity) : m_out(out), m_capacity(capacity) {}

    bool Full() const { return m_capacity == 0 || m_written + 1 >= m_capacity; }
    void Put(unsigned unit) {
        if (!Full())
            m_out[m_written++] = static_cast<Out>(unit);
    }
    void Repeat(unsigned unit, long long count) {
        for (; count > 0 && !Full(); --count)
            m_out[m_written++] = static_cast<Out>(unit);
    }
    void PutAscii(const char *text, std::size_t n) {
        for (std::size_t i = 0; i < n && !Full(); ++i)
            m_out[m_written++] = static_cast<Out>(static_cast<unsigned char>(text[i]));
    }
    int32_t Finish() {
        if (m_capacity != 0)
            m_out[m_written] = 0;
        return static_cast<int32_t>(m_written);
    }

private:
    Out *m_out;
    std::size_t m_capacity;
    std::size_t m_written = 0;
};

// A unit of text moved between 8-bit and UTF-16 output: bytes widen unchanged, units that do
// not fit in a byte become '?'.
template <class Out> unsigned ConvertUnit(unsigned unit) {
    if constexpr (sizeof(Out) == 1)
        return unit > 0xFF ? '?' : unit;
    else
        return unit;
}

enum class Size { None, Char, Short, Long32, Long64, Pointer, LongDouble, Wide };

struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alt = false;
    bool zero = false;
    int width = 0;
    int precision = -1;
    Size size = Size::None;
    unsigned conv = 0;
};

locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Pads `body` (already holding sign and prefix of length `prefixLen`) to the width.
template <class Out>
void EmitPadded(Sink<Out> &sink, const Spec &spec, const char *body, std::size_t len, std::size_t prefixLen,
                bool zeroPad) {
    long long pad = spec.width > static_cast<long long>(len) ? spec.width - static_cast<long long>(len) : 0;
    if (spec.left) {
        sink.PutAscii(body, len);
        sink.Repeat(' ', pad);
    } else if (zeroPad) {
        sink.PutAscii(body, prefixLen);
        sink.Repeat('0', pad);
        sink.PutAscii(body + prefixLen, len - prefixLen);
    } else {
        sink.Repeat(' ', pad);
        sink.PutAscii(body, len);
    }
}

template <class Out> void EmitInteger(Sink<Out> &sink, const Spec &spec, unsigned long long magnitude, bool negative) {
    char digits[32];
    int nd = 0;
    unsigned base = 10;
    const char *alphabet = "0123456789abcdef";
    switch (spec.conv) {
    case 'o':
        base = 8;
        break;
    case 'x':
        base = 16;
        break;
    case 'X':
    case 'p':
        base = 16;
        alphabet = "0123456789ABCDEF";
        break;
    default:
        break;
    }
    for (unsigned long long v = magnitude; v != 0; v /= base)
        digits[nd++] = alphabet[v % base];

    // Sign and prefix.
    char prefix[3];
    int np = 0;
    if (spec.conv == 'd' || spec.conv == 'i') {
        if (negative)
            prefix[np++] = '-';
        else if (spec.plus)
            prefix[np++] = '+';
        else if (spec.space)
            prefix[np++] = ' ';
    } else if (spec.alt && magnitude != 0 && (spec.conv == 'x' || spec.conv == 'X')) {
        prefix[np++] = '0';
        prefix[np++] = static_cast<char>(spec.conv);
    }

    long long minDigits = spec.precision >= 0 ? spec.precision : 1;
    if (spec.conv == 'p')
        minDigits = static_cast<long long>(sizeof(void *) * 2);
    long long zeros = minDigits > nd ? minDigits - nd : 0;
    if (spec.conv == 'o' && spec.alt && zeros == 0 && (nd == 0 || digits[nd - 1] != '0'))
        zeros = 1;

    long long len = np + zeros + nd;
    long long pad = spec.width > len ? spec.width - len : 0;
    bool zeroPad = spec.zero && !spec.left && spec.precision < 0;
    if (!spec.left && !zeroPad)
        sink.Repeat(' ', pad);
    sink.PutAscii(prefix, static_cast<std::size_t>(np));
    if (zeroPad)
        sink.Repeat('0', pad);
    sink.Repeat('0', zeros);
    for (int i = nd - 1; i >= 0; --i)
        sink.Put(static_cast<unsigned char>(digits[i]));
    if (spec.left)
        sink.Repeat(' ', pad);
}

// Widens the exponent of "...e+5" / "...E-12" to at least three digits.
std::size_t WidenExponent(char *text, std::size_t len, std::size_t room) {
    char *e = nullptr;
    for (std::size_t i = 0; i < len; ++i)
        if (text[i] == 'e' || text[i] == 'E')
            e = text + i;
    if (!e || e + 1 >= text + len || (e[1] != '+' && e[1] != '-'))
        return len;
    std::size_t digits = static_cast<std::size_t>(text + len - (e + 2));
    if (digits >= 3)
        return len;
    std::size_t add = 3 - digits;
    if (len + add + 1 > room)
        return len;
    std::memmove(e + 2 + add, e + 2, digits + 1);
    std::memset(e + 2, '0', add);
    return len + add;
}

template <class Out> void EmitFloat(Sink<Out> &sink, const Spec &spec, long double value, bool isLong) {
    // Beyond this many digits a double's decimal expansion holds only zeros.
    constexpr int kMaxPrecision = 1100;
    int precision = spec.precision;
    long long extraZeros = 0;
    unsigned conv = spec.conv;
    if (precision > kMaxPrecision) {
        if (conv == 'e' || conv == 'E' || conv == 'f' || conv == 'F')
            extraZeros = precision - kMaxPrecision;
        precision = kMaxPrecision;
    }
    char fmt[16];
    int nf = 0;
    fmt[nf++] = '%';
    if (spec.plus)
        fmt[nf++] = '+';
    if (spec.space)
        fmt[nf++] = ' ';
    if (spec.alt)
        fmt[nf++] = '#';
    fmt[nf++] = '.';
    fmt[nf++] = '*';
    if (isLong)
        fmt[nf++] = 'L';
    fmt[nf++] = static_cast<char>(conv);
    fmt[nf] = 0;
    if (precision < 0)
        precision = (conv == 'a' || conv == 'A') ? -1 : 6;

    char local[512];
    char *buf = local;
    std::size_t room = sizeof(local);
    locale_t old = uselocale(CLocale());
    int n = isLong ? std::snprintf(buf, room, fmt, precision, value)
                   : std::snprintf(buf, room, fmt, precision, static_cast<double>(value));
    if (n >= 0 && static_cast<std::size_t>(n) + 8 > room) {
        room = static_cast<std::size_t>(n) + 8;
        buf = static_cast<char *>(Alloc(room));
        if (buf)
            n = isLong ? std::snprintf(buf, room, fmt, precision, value)
                       : std::snprintf(buf, room, fmt, precision, static_cast<double>(value));
    }
    uselocale(old);
    if (!buf || n < 0) {
        if (buf && buf != local)
            Free(buf);
        return;
    }
    std::size_t len = static_cast<std::size_t>(n);
    bool finite = std::isfinite(value);
    if (finite && conv != 'a' && conv != 'A')
        len = WidenExponent(buf, len, room);

    std::size_t prefixLen = 0;
    if (len > 0 && (buf[0] == '-' || buf[0] == '+' || buf[0] == ' '))
        prefixLen = 1;
    if ((conv == 'a' || conv == 'A') && len >= prefixLen + 2 && buf[prefixLen] == '0')
        prefixLen += 2;

    // Zeros beyond the clamped precision go before the exponent (or at the end).
    std::size_t split = len;
    if (extraZeros > 0 && finite) {
        for (std::size_t i = 0; i < len; ++i)
            if (buf[i] == 'e' || buf[i] == 'E')
                split = i;
    } else {
        extraZeros = 0;
    }
    long long total = static_cast<long long>(len) + extraZeros;
    long long pad = spec.width > total ? spec.width - total : 0;
    bool zeroPad = spec.zero && !spec.left && finite;
    if (!spec.left && !zeroPad)
        sink.Repeat(' ', pad);
    sink.PutAscii(buf, prefixLen);
    if (zeroPad)
        sink.Repeat('0', pad);
    sink.PutAscii(buf + prefixLen, split - prefixLen);
    sink.Repeat('0', extraZeros);
    sink.PutAscii(buf + split, len - split);
    if (spec.left)
        sink.Repeat(' ', pad);
    if (buf != local)
        Free(buf);
}

// A string argument: `narrowArg` says whether the argument is 8-bit text.
template <class Out> void EmitString(Sink<Out> &sink, const Spec &spec, const void *arg, bool narrowArg) {
    static const char kNull[] = "(null)";
    if (!arg) {
        arg = kNull;
        narrowArg = true;
    }
    // Never read past the precision: the text need not be terminated beyond it.
    long long limit = spec.precision >= 0 ? spec.precision : LLONG_MAX;
    long long len = 0;
    if (narrowArg) {
        const char *s = static_cast<const char *>(arg);
        while (len < limit && s[len] != 0)
            ++len;
    } else {
        const char16_t *s = static_cast<const char16_t *>(arg);
        while (len < limit && s[len] != 0)
            ++len;
    }
    long long pad = spec.width > len ? spec.width - len : 0;
    unsigned padUnit = spec.zero ? '0' : ' ';
    if (!spec.left)
        sink.Repeat(padUnit, pad);
    for (long long i = 0; i < len && !sink.Full(); ++i) {
        unsigned unit = narrowArg ? static_cast<unsigned char>(static_cast<const char *>(arg)[i])
                                  : static_cast<unsigned>(static_cast<const char16_t *>(arg)[i]);
        sink.Put(ConvertUnit<Out>(unit));
    }
    if (spec.left)
        sink.Repeat(' ', pad);
}

template <class Out> void EmitChar(Sink<Out> &sink, const Spec &spec, unsigned unit) {
    long long pad = spec.width > 1 ? spec.width - 1 : 0;
    unsigned padUnit = spec.zero ? '0' : ' ';
    if (!spec.left)
        sink.Repeat(padUnit, pad);
    sink.Put(ConvertUnit<Out>(unit));
    if (spec.left)
        sink.Repeat(' ', pad);
}

int ClampedAdd(int value, unsigned digit) {
    if (value > (INT_MAX - static_cast<int>(digit)) / 10)
        return INT_MAX;
    return value * 10 + static_cast<int>(digit);
}

template <class Ch> bool IsDigit(Ch c) {
    return c >= '0' && c <= '9';
}

template <class Ch, class Out> int32_t FormatImpl(Out *out, std::size_t capacity, const Ch *format, va_list *ap) {
    Sink<Out> sink(out, capacity);
    if (!format)
        return sink.Finish();
    const bool wideFormat = sizeof(Ch) == 2;
    const Ch *p = format;
    while (*p && !sink.Full()) {
        if (*p != '%') {
            sink.Put(static_cast<unsigned>(static_cast<std::make_unsigned_t<Ch>>(*p)));
            ++p;
            continue;
        }
        ++p;
        Spec spec;
        for (;; ++p) {
            if (*p == '-')
                spec.left = true;
            else if (*p == '+')
                spec.plus = true;
            else if (*p == ' ')
                spec.space = true;
            else if (*p == '#')
                spec.alt = true;
            else if (*p == '0')
                spec.zero = true;
            else
                break;
        }
        if (*p == '*') {
            int w = va_arg(*ap, int);
            if (w < 0) {
                spec.left = true;
                w = w == INT_MIN ? INT_MAX : -w;
            }
            spec.width = w;
            ++p;
        } else {
            for (; IsDigit(*p); ++p)
                spec.width = ClampedAdd(spec.width, static_cast<unsigned>(*p - '0'));
        }
        if (*p == '.') {
            ++p;
            spec.precision = 0;
            if (*p == '*') {
                int prec = va_arg(*ap, int);
                spec.precision = prec < 0 ? -1 : prec;
                ++p;
            } else {
                for (; IsDigit(*p); ++p)
                    spec.precision = ClampedAdd(spec.precision, static_cast<unsigned>(*p - '0'));
            }
        }
        switch (*p) {
        case 'h':
            ++p;
            spec.size = Size::Short;
            if (*p == 'h') {
                ++p;
                spec.size = Size::Char;
            }
            break;
        case 'l':
            ++p;
            spec.size = Size::Long32;
            if (*p == 'l') {
                ++p;
                spec.size = Size::Long64;
            }
            break;
        case 'w':
            ++p;
            spec.size = Size::Wide;
            break;
        case 'L':
            ++p;
            spec.size = Size::LongDouble;
            break;
        case 'j':
        case 'q':
            ++p;
            spec.size = Size::Long64;
            break;
        case 'z':
        case 't':
            ++p;
            spec.size = Size::Pointer;
            break;
        case 'I':
            ++p;
            if (p[0] == '6' && p[1] == '4') {
                p += 2;
                spec.size = Size::Long64;
            } else if (p[0] == '3' && p[1] == '2') {
                p += 2;
                spec.size = Size::Long32;
            } else {
                spec.size = Size::Pointer;
            }
            break;
        default:
            break;
        }
        if (*p == 0)
            break;
        spec.conv = static_cast<unsigned>(static_cast<std::make_unsigned_t<Ch>>(*p));
        ++p;

        switch (spec.conv) {
        case 'd':
        case 'i': {
            long long v;
            switch (spec.size) {
            case Size::Char:
                v = static_cast<signed char>(va_arg(*ap, int));
                break;
            case Size::Short:
                v = static_cast<short>(va_arg(*ap, int));
                break;
            case Size::Long64:
            case Size::LongDouble:
                v = va_arg(*ap, long long);
                break;
            case Size::Pointer:
                v = va_arg(*ap, std::ptrdiff_t);
                break;
            default:
                v = va_arg(*ap, int);
                break;
            }
            unsigned long long mag =
                v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            EmitInteger(sink, spec, mag, v < 0);
            break;
        }
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            unsigned long long v;
            switch (spec.size) {
            case Size::Char:
                v = static_cast<unsigned char>(va_arg(*ap, unsigned));
                break;
            case Size::Short:
                v = static_cast<unsigned short>(va_arg(*ap, unsigned));
                break;
            case Size::Long64:
            case Size::LongDouble:
                v = va_arg(*ap, unsigned long long);
                break;
            case Size::Pointer:
                v = va_arg(*ap, std::size_t);
                break;
            default:
                v = va_arg(*ap, unsigned);
                break;
            }
            EmitInteger(sink, spec, v, false);
            break;
        }
        case 'p': {
            const void *ptr = va_arg(*ap, const void *);
            Spec ps = spec;
            ps.precision = -1;
            ps.alt = false;
            EmitInteger(sink, ps, static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(ptr)), false);
            break;
        }
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (spec.size == Size::LongDouble)
                EmitFloat(sink, spec, va_arg(*ap, long double), true);
            else
                EmitFloat(sink, spec, va_arg(*ap, double), false);
            break;
        case 'c':
        case 'C': {
            unsigned unit = static_cast<unsigned>(va_arg(*ap, int));
            // Which width the argument has: the format's own unless a prefix or the upper-case
            // form says otherwise.
            bool narrowArg = spec.size == Size::Short                               ? true
                             : spec.size == Size::Long32 || spec.size == Size::Wide ? false
                                                                                    : (spec.conv == 'c') != wideFormat;
            unit = narrowArg ? (unit & 0xFF) : (unit & 0xFFFF);
            EmitChar(sink, spec, unit);
            break;
        }
        case 's':
        case 'S': {
            const void *arg = va_arg(*ap, const void *);
            bool narrowArg = spec.size == Size::Short                               ? true
                             : spec.size == Size::Long32 || spec.size == Size::Wide ? false
                                                                                    : (spec.conv == 's') != wideFormat;
            EmitString(sink, spec, arg, narrowArg);
            break;
        }
        case 'n':
            // Writing through an argument is never allowed; the argument is skipped.
            (void)va_arg(*ap, void *);
            break;
        default:
            // An unknown conversion prints its own character ("%%" gives "%").
            sink.Put(spec.conv);
            break;
        }
    }
    return sink.Finish();
}

} // namespace

int32_t FormatNarrowV(char *out, std::size_t capacity, const char *format, va_list args) {
    va_list ap;
    va_copy(ap, args);
    int32_t n = FormatImpl<char, char>(out, capacity, format, &ap);
    va_end(ap);
    return n;
}

int32_t FormatWideV(char16_t *out, std::size_t capacity, const char16_t *format, va_list args) {
    va_list ap;
    va_copy(ap, args);
    int32_t n = FormatImpl<char16_t, char16_t>(out, capacity, format, &ap);
    va_end(ap);
    return n;
}

int32_t FormatNarrow(char *out, std::size_t capacity, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int32_t n = FormatImpl<char, char>(out, capacity, format, &ap);
    va_end(ap);
    return n;
}

int32_t FormatWide(char16_t *out, std::size_t capacity, const char16_t *format, ...) {
    va_list ap;
    va_start(ap, format);
    int32_t n = FormatImpl<char16_t, char16_t>(out, capacity, format, &ap);
    va_end(ap);
    return n;
}

} // namespace psys

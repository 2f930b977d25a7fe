#include "base/core/value/_ZTTagDoubleText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

using u128 = unsigned __int128;

constexpr uint64_t kTen17 = 100000000000000000ULL;
constexpr uint64_t kTen18 = 1000000000000000000ULL;

// 10^k for kMinPower <= k <= kMaxPower as a 128-bit mantissa with its top bit set and a binary
// exponent: mantissa * 2^exp2 <= 10^k < (mantissa + 2) * 2^exp2. The range covers every
// decimal exponent a double's 18 significant digits can need.
constexpr int kMinPower = -300;
constexpr int kMaxPower = 350;

struct Power {
    uint64_t hi;
    uint64_t lo;
    int32_t exp2;
};

struct PowerTable {
    Power entries[kMaxPower - kMinPower + 1];

    // Built by repeated multiplication and division by 10 in 192 bits, truncating at each
    // step: every entry lies below the true power by less than two units of its 128 bits.
    PowerTable() {
        struct Wide {
            uint64_t w[3]; // most significant first, top bit set
            int32_t exp2;
        };
        auto store = [this](int k, const Wide &v) { entries[k - kMinPower] = {v.w[0], v.w[1], v.exp2 + 64}; };
        const Wide one{{uint64_t{1} << 63, 0, 0}, -191};
        Wide v = one;
        store(0, v);
        for (int k = 1; k <= kMaxPower; ++k) {
            uint64_t r[4];
            u128 carry = 0;
            for (int i = 2; i >= 0; --i) {
                const u128 t = static_cast<u128>(v.w[i]) * 10 + carry;
                r[i + 1] = static_cast<uint64_t>(t);
                carry = t >> 64;
            }
            r[0] = static_cast<uint64_t>(carry); // 5 to 9: three or four bits
            const int shift = 64 - std::countl_zero(r[0]);
            for (int i = 0; i < 3; ++i)
                v.w[i] = (r[i + 1] >> shift) | (r[i] << (64 - shift));
            v.exp2 += shift;
            store(k, v);
        }
        v = one;
        for (int k = -1; k >= kMinPower; --k) {
            const uint64_t in[4] = {v.w[0], v.w[1], v.w[2], 0};
            uint64_t q[4];
            u128 rem = 0;
            for (int i = 0; i < 4; ++i) {
                const u128 cur = (rem << 64) | in[i];
                q[i] = static_cast<uint64_t>(cur / 10);
                rem = cur % 10;
            }
            const int lead = std::countl_zero(q[0]); // three or four
            for (int i = 0; i < 3; ++i)
                v.w[i] = (q[i] << lead) | (q[i + 1] >> (64 - lead));
            v.exp2 -= lead;
            store(k, v);
        }
    }
};

const PowerTable &Powers() {
    static const PowerTable table;
    return table;
}

// The 18 significant digits of m * 2^e rounded to nearest (ties to even), as digits in
// [10^17, 10^18) and the decimal exponent of the first digit. False when the product with the
// truncated power cannot decide the rounding (exact ties among them); the caller then asks the
// C++ library, which works exactly.
bool EighteenDigits(uint64_t m, int e, uint64_t &digits, int &exponent) {
    const int e2 = e + 63 - std::countl_zero(m); // floor(log2)
    // About floor(e2 * log10(2)); a miss by one is put right below.
    int E = (e2 * 1262611) >> 22;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 17 - E;
        if (k < kMinPower || k > kMaxPower)
            return false;
        const Power &p = Powers().entries[k - kMinPower];
        // The product m * 10^k = P * 2^-s, P of up to 181 bits.
        const int s = -(p.exp2 + e);
        if (s < 64 || s > 126)
            return false;
        const u128 low = static_cast<u128>(m) * p.lo;
        const u128 above = static_cast<u128>(m) * p.hi + (low >> 64); // P >> 64
        const int t = s - 64;
        const u128 whole = above >> t;
        if (whole >= kTen18) {
            ++E;
            continue;
        }
        const uint64_t n = static_cast<uint64_t>(whole);
        const u128 one = static_cast<u128>(1) << s;
        const u128 half = one >> 1;
        const u128 mask = t ? (static_cast<u128>(1) << t) - 1 : 0;
        const u128 frac = ((above & mask) << 64) | static_cast<uint64_t>(low);
        // The exact product lies within [n + frac, n + frac + 2m] (units of 2^-s): both ends
        // must round alike, and an end on the half could be a tie.
        if (frac == half)
            return false;
        const uint64_t lowRounded = n + (frac > half ? 1 : 0);
        u128 fracHigh = frac + 2 * static_cast<u128>(m);
        uint64_t nHigh = n;
        if (fracHigh >= one) {
            fracHigh -= one;
            ++nHigh;
        }
        const uint64_t highRounded = nHigh + (fracHigh >= half ? 1 : 0);
        if (lowRounded != highRounded)
            return false;
        if (lowRounded < kTen17) {
            --E;
            continue;
        }
        if (lowRounded >= kTen18) {
            digits = kTen17;
            exponent = E + 1;
        } else {
            digits = lowRounded;
            exponent = E;
        }
        return true;
    }
    return false;
}

constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// Nine decimal digits of v (below 10^9): v / 10^8 as a 32.32 fixed-point number, then two
// digits per multiplication by 100.
void NineDigits(uint32_t v, char *out) {
    uint64_t y = (static_cast<uint64_t>(v) * 1441151881u >> 25) + 1; // v * 2^32 / 10^8, rounded up
    out[0] = static_cast<char>('0' + (y >> 32));
    for (int i = 0; i < 4; ++i) {
        y = (y & 0xFFFFFFFFu) * 100;
        std::memcpy(out + 1 + 2 * i, kPairs + 2 * (y >> 32), 2);
    }
}

int FormatDigits(bool negative, uint64_t digits, int exponent, char *out) {
    char buf[24];
    NineDigits(static_cast<uint32_t>(digits / 1000000000), buf);
    NineDigits(static_cast<uint32_t>(digits % 1000000000), buf + 9);
    // Trailing zeros, eight characters at a time while eight remain after the first digit.
    int count = 18;
    while (count >= 9) {
        uint64_t word;
        std::memcpy(&word, buf + count - 8, 8);
        word ^= 0x3030303030303030ULL;
        int zeros;
        if constexpr (std::endian::native == std::endian::little)
            zeros = std::countl_zero(word) / 8;
        else
            zeros = std::countr_zero(word) / 8;
        count -= zeros;
        if (zeros < 8)
            break;
    }
    while (count > 1 && buf[count - 1] == '0')
        --count;
    char *p = out;
    if (negative)
        *p++ = '-';
    *p++ = buf[0];
    *p++ = '.';
    std::memcpy(p, buf + 1, 17);
    p += count - 1;
    if (exponent != 0) {
        *p++ = 'e';
        if (exponent < 0)
            *p++ = '-';
        const unsigned a = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
        if (a >= 100)
            *p++ = static_cast<char>('0' + a / 100);
        if (a >= 10)
            *p++ = static_cast<char>('0' + a / 10 % 10);
        *p++ = static_cast<char>('0' + a % 10);
    }
    return static_cast<int>(p - out);
}

} // namespace

int _ZTTagDoubleToTextSlow(double value, char *out) {
    char raw[64];
    auto res = std::to_chars(raw, raw + sizeof(raw), value, std::chars_format::scientific, 17);
    const int n = static_cast<int>(res.ptr - raw);
    if (!std::isfinite(value)) {
        std::memcpy(out, raw, static_cast<size_t>(n));
        return n;
    }
    const char *e = static_cast<const char *>(std::memchr(raw, 'e', static_cast<size_t>(n)));
    int mantissa = static_cast<int>(e - raw);
    while (mantissa > 0 && raw[mantissa - 1] == '0')
        --mantissa;
    std::memcpy(out, raw, static_cast<size_t>(mantissa));
    int length = mantissa;

    const char *p = e + 1;
    const char *end = raw + n;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    while (p < end && *p == '0')
        ++p;
    if (p < end) {
        out[length++] = 'e';
        if (negative)
            out[length++] = '-';
        while (p < end)
            out[length++] = *p++;
    }
    return length;
}

int _ZTTagDoubleToText(double value, char *out) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    // Zero and non-finite values are rare; the library's text is the rule for them.
    if (biased == 0x7FF || (biased == 0 && fraction == 0))
        return _ZTTagDoubleToTextSlow(value, out);
    const uint64_t m = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    const int e = biased == 0 ? -1074 : biased - 1075;
    uint64_t digits = 0;
    int exponent = 0;
    if (!EighteenDigits(m, e, digits, exponent))
        return _ZTTagDoubleToTextSlow(value, out);
    return FormatDigits(negative, digits, exponent, out);
}

double _ZTTagTextToDouble(const char *text, uint32_t length) {
    // The form writers produce ("-1.5e-3", "2.") reads through from_chars, which rounds as
    // exactly as strtod; anything else (blanks, a "+", hexadecimal, words, trailing bytes,
    // values out of range) goes to the C library, whose answer is the rule.
    const char *end = text + length;
    const char *p = text;
    if (p < end && *p == '-')
        ++p;
    if (p < end && ((*p >= '0' && *p <= '9') || *p == '.')) {
        double value = 0.0;
        const auto res = std::from_chars(text, end, value, std::chars_format::general);
        if (res.ec == std::errc() && res.ptr == end)
            return value;
    }
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? strtod_l(text, nullptr, c) : std::strtod(text, nullptr);
}

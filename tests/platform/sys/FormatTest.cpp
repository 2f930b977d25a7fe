/*
 * Pins down the text produced by the printf-like formatters in psys, in a narrow form and a form
 * with 16-bit units. Two variadic helpers run one format call each and return the result as a
 * string, so that a test can list its cases as tables of expected and actual text. The
 * expectations follow the Windows C runtime where it differs from the host's printf: l means 32
 * bits, exponents have three digits, and %S takes the other string width. Cutting, termination and
 * very long output are tested on local buffers instead, because the helpers hide the buffer.
 */
#include "platform/sys/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace format_test {

// Passes its arguments on as a va_list and builds the string from the returned count, so an
// embedded zero would not shorten it. Output past 255 characters is cut here; longer results need
// a buffer of their own, as in HugePrecisionStaysExact.
std::string N(const char *format, ...) {
    char out[256];
    va_list ap;
    va_start(ap, format);
    int32_t n = psys::FormatNarrowV(out, sizeof(out), format, ap);
    va_end(ap);
    // The count leaves out the terminator, so it is also the terminator's index: for %d with 42
    // the count is 2 and out[2] is zero.
    EXPECT_EQ(out[n], '\0');
    return std::string(out, static_cast<std::size_t>(n));
}

std::u16string W(const char16_t *format, ...) {
    char16_t out[256];
    va_list ap;
    va_start(ap, format);
    // The capacity is given in 16-bit units, not bytes; sizeof(out) would claim twice the room
    // there is.
    int32_t n = psys::FormatWideV(out, 256, format, ap);
    va_end(ap);
    EXPECT_EQ(out[n], u'\0');
    return std::u16string(out, static_cast<std::size_t>(n));
}

struct NarrowCase {
    const char *what;
    std::string expected;
    std::string actual;
};

// The table is complete before this runs, so each format call has already been made. EXPECT lets
// the remaining rows be compared after a mismatch, and what tells which row failed.
void Check(const std::vector<NarrowCase> &cases) {
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Covers how flags, width and precision combine. Precision sets the least number of digits and
// switches off the zero flag: %08.3d of 7 first becomes 007 and is then padded with five blanks.
// Without a precision, zeros go between sign or prefix and digits, so %#06x of 255 gives 0x, two
// zeros and ff. A negative star width means left alignment, while a negative star precision counts
// as none given.
TEST(Format, IntegersWithFlagsWidthAndPrecision) {
    Check({
        {"plain", "42", N("%d", 42)},
        {"negative", "-42", N("%i", -42)},
        {"width", "   42", N("%5d", 42)},
        {"left", "42   |", N("%-5d|", 42)},
        {"zero pad after sign", "-0042", N("%05d", -42)},
        {"plus", "+5", N("%+d", 5)},
        {"blank", " 5", N("% d", 5)},
        {"plus beats blank", "+5", N("%+ d", 5)},
        {"precision", "007", N("%.3d", 7)},
        {"precision 0 of 0 is empty", "[]", N("[%.0d]", 0)},
        {"zero flag ignored with precision", "     007", N("%08.3d", 7)},
        {"left beats zero", "7  |", N("%-03d|", 7)},
        {"hex", "ff FF", N("%x %X", 255, 255)},
        {"alternate hex", "0xff 0XFF", N("%#x %#X", 255, 255)},
        {"alternate hex of 0", "0", N("%#x", 0)},
        {"octal", "10 010 0", N("%o %#o %#o", 8, 8, 0)},
        {"alternate hex zero pad", "0x00ff", N("%#06x", 255)},
        {"unsigned of -1", "4294967295", N("%u", -1)},
        {"plus ignored for unsigned", "7", N("%+u", 7u)},
        {"star width", "   42", N("%*d", 5, 42)},
        {"negative star width is left", "42   |", N("%*d|", -5, 42)},
        {"star precision", "005", N("%.*d", 3, 5)},
        {"negative star precision is none", "5", N("%.*d", -1, 5)},
        {"int minimum", "-2147483648", N("%d", INT_MIN)},
    });
}

// The second argument in the rows for l and ll shows that the first one was taken at its proper
// size. The h prefixes cut the promoted int before it is printed: 65535 becomes -1 as a signed
// 16-bit value, and 65537 becomes 1 as an unsigned one.
TEST(Format, SizePrefixesReadTheRightWidth) {
    // `l` is 32 bits: a following argument must still be read correctly.
    Check({
        {"l is 32-bit", "-1 7", N("%ld %d", int32_t{-1}, 7)},
        {"lx", "ffffffff", N("%lx", uint32_t{0xFFFFFFFFu})},
        {"lu", "4294967295", N("%lu", uint32_t{0xFFFFFFFFu})},
        {"ll", "-9223372036854775808 1", N("%lld %d", static_cast<long long>(INT64_MIN), 1)},
        {"I64", "9223372036854775807", N("%I64d", static_cast<long long>(INT64_MAX))},
        {"I64 hex", "FFFFFFFFFFFFFFFF", N("%I64X", ~0ULL)},
        {"I32", "-3", N("%I32d", -3)},
        {"h cuts to 16 bits", "-1 1", N("%hd %hu", 65535, 65537)},
        {"hh cuts to 8 bits", "-1", N("%hhd", 255)},
        {"z", "123456789012", N("%zu", static_cast<std::size_t>(123456789012ULL))},
        {"I is pointer size", "123456789012", N("%Iu", static_cast<std::size_t>(123456789012ULL))},
        {"j", "-5", N("%jd", static_cast<long long>(-5))},
    });
}

// Exponents are written with at least three digits, and those digits count towards the width:
// %010.2e of 15 yields 1.50e+001, nine characters, so a single zero is put in front. %g changes to
// exponent form once the exponent reaches the default precision of 6, hence 100000 stays plain and
// 1e6 does not. Infinity ignores the zero flag, since zeros before inf would make no number.
TEST(Format, FloatingPointHasThreeExponentDigits) {
    Check({
        {"f", "1.500000", N("%f", 1.5)},
        {"f big", "100000000000000000000.000000", N("%f", 1e20)},
        {"e", "1.500000e+001", N("%e", 15.0)},
        {"E negative exponent", "1.500000E-004", N("%E", 0.00015)},
        {"e three digits kept", "1.000000e+100", N("%e", 1e100)},
        {"e tiny", "1.000000e-300", N("%e", 1e-300)},
        {"g plain", "100000", N("%g", 100000.0)},
        {"g exponent", "1e+006", N("%g", 1e6)},
        {"g small", "1e-005", N("%g", 1e-5)},
        {"G", "1.5E-010", N("%G", 1.5e-10)},
        {"width and precision", "     3.142", N("%10.3f", 3.14159)},
        {"left", "2.5       |", N("%-10.1f|", 2.5)},
        {"zero pad after sign", "-000003.50", N("%010.2f", -3.5)},
        {"zero pad with exponent", "01.50e+001", N("%010.2e", 15.0)},
        {"plus", "+3", N("%+.0f", 3.0)},
        {"blank", " 3.0", N("% .1f", 3.0)},
        {"alternate keeps point", "3.", N("%#.0f", 3.0)},
        {"long double", "2.500000", N("%Lf", static_cast<long double>(2.5))},
        {"infinity", "inf", N("%f", INFINITY)},
        {"infinity is padded with blanks", "    -inf", N("%08f", -INFINITY)},
        {"nan upper", "NAN", N("%F", NAN)},
        {"F", "0.250000", N("%F", 0.25)},
    });
}

// Both results are far longer than the 256 characters N can hold, so this test formats into its
// own buffer. It shows that digits beyond any usual precision are still produced and counted.
TEST(Format, HugePrecisionStaysExact) {
    char out[2000];
    int32_t n = psys::FormatNarrow(out, sizeof(out), "%.1500f", 0.5);
    // One digit, the point and 1500 decimals make 1502. The first decimal is the 5, which leaves
    // 1499 zeros from index 3 on.
    ASSERT_EQ(n, 1502);
    EXPECT_EQ(std::string(out, 3), "0.5");
    EXPECT_EQ(std::string(out + 3, 1499), std::string(1499, '0'));

    n = psys::FormatNarrow(out, sizeof(out), "%.1200e", 15.0);
    // Leading digit, point, 1200 decimals and the five characters of e+001 make 1207, so the
    // exponent starts at index 1202.
    ASSERT_EQ(n, 1 + 1 + 1200 + 5);
    EXPECT_EQ(std::string(out, 3), "1.5");
    EXPECT_EQ(std::string(out + 3, 1199), std::string(1199, '0'));
    EXPECT_EQ(std::string(out + 1202, 5), "e+001");
}

// In a narrow format %s takes bytes, while %S, %ls and %ws take 16-bit units. A unit up to 255
// becomes the byte of the same value and a higher one becomes a question mark, so U+00E4 gives
// byte E4 and the euro sign gives ?. Precision also cuts the (null) text that stands in for a null
// pointer.
TEST(Format, NarrowStringsAndCharacters) {
    Check({
        {"s", "abc", N("%s", "abc")},
        {"width", "  abc", N("%5s", "abc")},
        {"left", "abc  |", N("%-5s|", "abc")},
        {"precision cuts", "ab", N("%.2s", "abc")},
        {"zero flag pads strings with zeros", "00abc", N("%05s", "abc")},
        {"null", "(null)", N("%s", static_cast<const char *>(nullptr))},
        {"null with precision", "(nu", N("%.3s", static_cast<const char *>(nullptr))},
        {"S is wide", "wide", N("%S", u"wide")},
        {"ls is wide, unit above 255 is ?", "\xe4?", N("%ls", u"\u00e4\u20ac")},
        {"ws is wide", "w", N("%ws", u"w")},
        {"hS is narrow", "n", N("%hS", "n")},
        {"null wide", "(null)", N("%S", static_cast<const char16_t *>(nullptr))},
        {"c", "A", N("%c", 'A')},
        {"c width", "  A|A  ", N("%3c|%-3c", 'A', 'A')},
        {"C is wide", "\xe9", N("%C", static_cast<int>(u'\u00e9'))},
        {"lc above 255", "?", N("%lc", static_cast<int>(u'\u20ac'))},
        {"wide precision", "ab", N("%.2S", u"abc")},
    });
}

// An unknown conversion drops the percent sign and prints its letter. %n must still consume its
// pointer, or the %d after it would read that pointer instead of the 2. The pointer row expects
// two hex digits per byte in upper case: with 8-byte pointers that is twelve zeros and 12AB.
TEST(Format, PercentUnknownAndEnd) {
    int untouched = 99;
    Check({
        {"percent", "100%", N("100%%")},
        {"unknown conversion prints itself", "y", N("%y")},
        {"trailing percent", "abc", N("abc%")},
        {"n writes nothing but consumes", "12", N("%d%n%d", 1, &untouched, 2)},
        {"literal high bytes",
         "\xe4"
         "1",
         N("\xe4%d", 1)},
        {"pointer", std::string(sizeof(void *) * 2 - 4, '0') + "12AB",
         N("%p", reinterpret_cast<void *>(static_cast<std::uintptr_t>(0x12ab)))},
    });
    // Checked after the calls, as %n was given the address of this variable.
    EXPECT_EQ(untouched, 99);
}

// In a wide format %s and %c take 16-bit units and %S and %C take bytes, the reverse of the narrow
// case; the h and l prefixes name the width outright. A byte widens to the unit of the same value,
// so E4 becomes U+00E4.
TEST(Format, WideFormatSwapsStringMeanings) {
    struct WideCase {
        const char *what;
        std::u16string expected;
        std::u16string actual;
    } cases[] = {
        {"s is wide", u"abc\u20ac", W(u"%s", u"abc\u20ac")},
        {"S is narrow, bytes widen", u"\u00e4b",
         W(u"%S", "\xe4"
                  "b")},
        {"hs is narrow", u"x", W(u"%hs", "x")},
        {"ls is wide", u"y", W(u"%ls", u"y")},
        {"c is a unit", u"\u20ac", W(u"%c", static_cast<int>(u'\u20ac'))},
        {"C is a byte", u"\u00e9", W(u"%C", static_cast<int>(static_cast<unsigned char>('\xe9')))},
        {"hc is a byte", u"A", W(u"%hc", 'A')},
        {"null wide", u"(null)", W(u"%s", static_cast<const char16_t *>(nullptr))},
        {"null narrow", u"(null)", W(u"%S", static_cast<const char *>(nullptr))},
        {"numbers", u"-0042 ff 1.500000e+001", W(u"%05d %x %e", -42, 255, 15.0)},
        {"l is 32-bit", u"-1 2", W(u"%ld %d", int32_t{-1}, 2)},
        {"literal non-ASCII", u"\u00e41\u00df", W(u"\u00e4%d\u00df", 1)},
        {"width on wide string", u"  ab", W(u"%4s", u"ab")},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(c.actual == c.expected) << c.what;
}

// The return value is the number of characters stored, not the length the full text would have had
// as with snprintf. Callers therefore can't use it to work out a larger buffer.
TEST(Format, OutputIsCutAndAlwaysTerminated) {
    char out[8];
    std::memset(out, 'z', sizeof(out));
    // A size of 5 leaves room for four characters and the terminator at out[4]. The z at out[5]
    // must survive, which shows that nothing is written past the given size.
    EXPECT_EQ(psys::FormatNarrow(out, 5, "abcdefgh"), 4);
    EXPECT_STREQ(out, "abcd");
    EXPECT_EQ(out[5], 'z');

    EXPECT_EQ(psys::FormatNarrow(out, 1, "%d", 12345), 0);
    EXPECT_EQ(out[0], '\0');

    out[0] = 'q';
    // With size 0 there is no room even for a terminator, so the buffer stays as it was.
    EXPECT_EQ(psys::FormatNarrow(out, 0, "abc"), 0);
    EXPECT_EQ(out[0], 'q');

    // A null format counts as empty text: the result is 0 and the buffer is still terminated.
    EXPECT_EQ(psys::FormatNarrow(out, sizeof(out), nullptr), 0);
    EXPECT_EQ(out[0], '\0');

    // Widths and precisions far beyond the buffer end quickly at its end.
    EXPECT_EQ(psys::FormatNarrow(out, sizeof(out), "%2147483647d", 1), 7);
    EXPECT_STREQ(out, "       ");
    EXPECT_EQ(psys::FormatNarrow(out, sizeof(out), "%.99999999999f", 1.0), 7);
    EXPECT_STREQ(out, "1.00000");

    char16_t wout[4];
    // The size counts units: four hold three characters and the terminator, so z is dropped.
    EXPECT_EQ(psys::FormatWide(wout, 4, u"%s", u"wxyz"), 3);
    EXPECT_TRUE(std::u16string(wout) == u"wxy");
}

// %c with 0 puts a real zero in the middle of the text, so strlen would report 1 while the result
// is 3. The returned count is what tells where the text ends.
TEST(Format, EmbeddedZeroCharacterIsCounted) {
    char out[8];
    EXPECT_EQ(psys::FormatNarrow(out, sizeof(out), "a%cb", 0), 3);
    EXPECT_EQ(std::string(out, 3), std::string("a\0b", 3));
}

} // namespace format_test

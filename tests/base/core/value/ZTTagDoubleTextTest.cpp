// Doubles in the tagged value stream: the fast text form against the C++ library's and the C
// library's "%.17e" over many values, round trips, the reader's text conversion against the C
// library's strtod, and values written with their tag in one write.
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/value/_ZTTagDoubleText.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "tests/base/core/stream/TestStreams.h"
#include "tests/base/core/value/ZTTagStreamTestUtil.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

namespace tag_double_text_test {

using streamtest::DripReader;
using streamtest::RecordingWriter;
using tagtest::Bytes;
using tagtest::BytesReader;
using tagtest::Hex;
using tagtest::StreamMode;

// The stored text straight from the rule: printf's "%.17e", "+" and leading exponent zeros
// removed, a zero exponent dropped, trailing mantissa zeros removed.
std::string ByPrintf(double value) {
    // The longest text is a sign, a digit, the point, 17 digits and an exponent such as e-308: 25
    // characters and the closing zero.
    char raw[64];
    std::snprintf(raw, sizeof(raw), "%.17e", value);
    // Infinity and NaN have no exponent and are returned as printf gives them.
    const char *e = std::strchr(raw, 'e');
    if (!e)
        return raw;
    // In place, not with string pieces: it runs for a million values.
    size_t mantissa = static_cast<size_t>(e - raw);
    // Stops at the point at the latest, so the point always stays: 1.00000000000000000 becomes
    // "1.".
    while (mantissa > 0 && raw[mantissa - 1] == '0')
        --mantissa;
    const char *exponent = e + 1;
    bool negative = false;
    // The increment steps over the sign whichever it is; only a minus is remembered.
    if (*exponent == '+' || *exponent == '-')
        negative = *exponent++ == '-';
    // For 100.0 the exponent +02 shrinks to 2, giving "1.e2". For 1.0 the exponent +00 shrinks to
    // nothing, and the text ends at the point.
    while (*exponent == '0')
        ++exponent;
    std::string text(raw, mantissa);
    if (*exponent == 0)
        return text;
    text += negative ? "e-" : "e";
    text += exponent;
    return text;
}

std::string Fast(double value) {
    char out[64];
    // The string is built from the returned length, so nothing here depends on a closing zero in
    // out.
    return std::string(out, static_cast<size_t>(_ZTTagDoubleToText(value, out)));
}

std::string Slow(double value) {
    char out[64];
    return std::string(out, static_cast<size_t>(_ZTTagDoubleToTextSlow(value, out)));
}

// Values that stress the conversion: powers of ten and two with their neighbours, integers,
// exact ties of the 18th digit, the ends of the range, subnormals, and random bit patterns.
std::vector<double> Values() {
    // Several of these literals have no exact double. 9007199254740993.0 is 2 to the 53rd plus 1
    // and becomes the even neighbour 9007199254740992, which is itself a useful edge.
    std::vector<double> v = {1.0,
                             0.5,
                             100.0,
                             123.456,
                             0.1,
                             0.3,
                             2.0 / 3.0,
                             3.141592653589793,
                             1e23,
                             9007199254740993.0,
                             std::ldexp(1.0, -26), // 19 digits ending in 5: a tie, to even
                             std::ldexp(3.0, -27),
                             std::ldexp(1.0, 62),
                             std::ldexp(1.0, 63) + 2048.0,
                             DBL_MAX,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             std::nextafter(DBL_MIN, 0.0),
                             999999999999999999.0,
                             9.99999999999999999e22,
                             0.999999999999999999,
                             1.0 - DBL_EPSILON / 2};
    // From the subnormal 1e-323 to 1e308, the whole range of powers of ten that a double can hold
    // apart from zero. Five times 1e308 overflows to infinity and is dropped by the filter below.
    for (int k = -323; k <= 308; ++k) {
        const double p = std::pow(10.0, k);
        v.push_back(p);
        v.push_back(std::nextafter(p, 0.0));
        v.push_back(std::nextafter(p, HUGE_VAL));
        v.push_back(p * 5.0);
    }
    // From the smallest subnormal to the largest power of two that is finite.
    for (int k = -1074; k <= 1023; ++k)
        v.push_back(std::ldexp(1.0, k));
    // Eighths are exact in binary while multiples of 0.01 usually are not, so short and
    // full-length texts both come up.
    for (int i = 1; i <= 20000; ++i) {
        v.push_back(i);
        v.push_back(i / 8.0);
        v.push_back(i * 0.01);
        v.push_back(150.0 + i * 10.0);
    }
    // A fixed seed, so that a failing value turns up again on the next run.
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 300000; ++i) {
        // Random bits spread the values over all exponents and both signs. Patterns with the
        // highest exponent are infinities or NaNs and are left out.
        const double d = std::bit_cast<double>(random());
        if (std::isfinite(d))
            v.push_back(d);
    }
    // Short decimals, the common case of stored prices and coordinates.
    std::uniform_int_distribution<int64_t> digits(1, 99999999);
    std::uniform_int_distribution<int> scale(-12, 12);
    for (int i = 0; i < 100000; ++i)
        v.push_back(static_cast<double>(digits(random)) * std::pow(10.0, scale(random)));
    std::erase_if(v, [](double d) { return !std::isfinite(d); });
    // The count is fixed before the loop because v grows inside it. The negation makes a new
    // value, so the element is not referred to while push_back may move the storage.
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
        v.push_back(-v[i]);
    return v;
}

TEST(TagDoubleText, FastTextIsTheLibrarysTextForEveryValue) {
    int checked = 0;
    for (double value : Values()) {
        // The fast text is held against two independent forms, so an error shared by the library's
        // slow path and the fast one would still show against printf.
        const std::string fast = Fast(value);
        ASSERT_EQ(fast, Slow(value)) << std::hexfloat << value;
        ASSERT_EQ(fast, ByPrintf(value)) << std::hexfloat << value;
        ASSERT_LE(fast.size(), 25u);
        ++checked;
    }
    // The list has about 484,500 values before the negated copies are added, so this would also
    // notice the loss of either half.
    EXPECT_GT(checked, 500000);
}

TEST(TagDoubleText, ZeroAndNonFiniteKeepTheirTexts) {
    // Zero has its digit and point but no exponent, and its sign is kept. Infinity and NaN are
    // outside the digit rule and have words as text.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "0."},
        {-0.0, "-0."},
        {HUGE_VAL, "inf"},
        {-HUGE_VAL, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Fast(c.value), c.text) << c.text;
}

TEST(TagDoubleText, StoredBytesOfKnownValues) {
    // The plain form is the tag with id 3, a two-byte length and the text. For 123.456 that is
    // 1.23456000000000003e2, 21 characters, hence the length 00 15. Infinity takes the text form
    // in compact mode too.
    const struct {
        double value;
        bool compact;
        const char *hex;
    } cases[] = {
        {1.0, false, "40 03 00 02 31 2E"},
        {0.5, false, "40 03 00 05 35 2E 65 2D 31"},
        {100.0, false, "40 03 00 04 31 2E 65 32"},
        {123.456, false, "40 03 00 15 31 2E 32 33 34 35 36 30 30 30 30 30 30 30 30 30 30 30 33 65 32"},
        {-2.5e-10, false, "40 03 00 18 2D 32 2E 35 30 30 30 30 30 30 30 30 30 30 30 30 30 30 31 36 65 2D 31 30"},
        {1.0, true, "C0 03 01 1A"},
        {0.5, true, "C0 03 03 5A DB 1E"},
        {HUGE_VAL, true, "40 03 00 03 69 6E 66"},
    };
    for (const auto &c : cases) {
        StreamMode mode(c.compact);
        RecordingWriter out;
        ZTTagWriter w(out);
        ASSERT_EQ(w.WriteDouble(3, c.value), 0);
        EXPECT_EQ(Hex(out.bytes), c.hex) << c.value;
        // The whole tag goes out in one write.
        EXPECT_EQ(out.calls.size(), 1u) << c.value;
    }
}

TEST(TagDoubleText, EveryFiniteValueReadsBackExactlyInBothForms) {
    std::vector<double> values = Values();
    // Keeps the hand-picked values, powers and small multiples, about 84,600 in number, and fills
    // the rest with random bit patterns. The short decimals and the negated copies lie beyond the
    // cut.
    values.resize(200000);
    for (bool compact : {false, true}) {
        StreamMode mode(compact);
        RecordingWriter out;
        {
            ZTTagWriter w(out);
            // The same id is used for each value; the reader takes tags in the order they come and
            // does not need the ids to differ.
            for (double value : values)
                ASSERT_EQ(w.WriteDouble(1, value), 0);
        }
        BytesReader in(out.bytes);
        ZTTagReader r(in);
        for (double value : values) {
            int16_t id = 0;
            uint16_t length = 0;
            ASSERT_EQ(r.ReadTag(id, length), 0);
            double back = 0.0;
            ASSERT_EQ(r.ReadDouble(back), 0);
            // Zero is compared by value, which leaves its sign open. The others must match bit for
            // bit.
            if (value == 0.0)
                ASSERT_EQ(back, 0.0);
            else
                ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(value))
                    << std::hexfloat << value << (compact ? " compact" : "");
        }
    }
}

double ByStrtod(const std::string &text) {
    // A "C" locale of its own, made on the first call and kept, so the process locale cannot
    // change the decimal point. "1,5" therefore stops at the comma and gives 1.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, c);
}

TEST(TagDoubleText, ReaderConvertsAsTheCLibraryDoes) {
    // Chosen for the places where a quick parser may differ from strtod: leading blanks, doubled
    // signs, hex, exponents without digits, trailing text, overflow and underflow. "+-3" gives 0,
    // "0x1p3" gives 8, and "2.4e-324" is below half the smallest subnormal and gives 0.
    std::vector<std::string> texts = {
        "1.",
        "5.e-1",
        "1.e2",
        "1.23456000000000003e2",
        "-2.50000000000000016e-10",
        " 1.5",
        "\t-2",
        "+2",
        "+.5",
        "+-3",
        "-+3",
        "0x1p3",
        "-0x10",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2.4e-324",
        "nan",
        "-nan",
        "inf",
        "-inf",
        "infinity",
        "-",
        "",
        ".",
        "-.",
        "1e",
        "1e+",
        "1.5abc",
        ".5",
        "-.5",
        "5.",
        "1,5",
        "00012",
        "1e+5",
        "1E5",
        "1.e",
        "e5",
        "12345678901234567890123456789",
        "0.000000000000000000000000000001",
        "-0",
        "-0.",
        "1..2",
        "1e5e3",
    };
    // Texts as the writer stores them, added until there are 150,000 in all together with the
    // hand-written ones.
    for (double value : Values())
        if (texts.size() < 150000)
            texts.push_back(Fast(value));
    for (const std::string &text : texts) {
        const double expected = ByStrtod(text);
        const double got = _ZTTagTextToDouble(text.c_str(), static_cast<uint32_t>(text.size()));
        // A NaN may come in different bit patterns, so only its kind is compared. For other
        // results the bit comparison also tells -0 from 0.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << "'" << text << "'";
        else
            EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected)) << "'" << text << "'";
    }
    // A zero byte inside the stored text ends it, as for the C library.
    const std::string cut("2.5\0"
                          "7",
                          5);
    // The literal is split because "\07" would be read as one octal escape. The explicit length 5
    // is needed to carry the zero byte and the 7 into the string.
    EXPECT_EQ(_ZTTagTextToDouble(cut.c_str(), 5), 2.5);
}

// Short values leave with their tag in one write; longer ones follow the tag in pieces.
TEST(TagWholeTags, ShortValuesGoOutInOneWrite) {
    StreamMode mode(false);
    // 255 bytes of value is the largest that leaves together with its tag, so each kind is tried
    // on both sides of that size.
    const std::string t255(255, 'a');
    const std::string t256(256, 'b');
    // The character is one 16-bit unit, so 127 of them are 254 bytes and 128 are 256, the nearest
    // sizes around the limit.
    const std::u16string w127(127, u'\u20AC');
    const std::u16string w128(128, u'\u20AC');
    struct Case {
        const char *name;
        std::function<int32_t(ZTTagWriter &)> write;
        // Sizes of the expected writes. Text has 4 bytes ahead of it, so 255 characters make 259;
        // byte values and wide text have 6, so 127 units make 254 + 6 = 260. Above the limit the
        // head goes alone, and WriteChars then sends 256 as 255 and 1.
        std::vector<uint16_t> calls;
    } cases[] = {
        {"chars 3", [](ZTTagWriter &w) { return w.WriteChars(1, "abc", 0); }, {7}},
        {"chars 255", [&](ZTTagWriter &w) { return w.WriteChars(1, t255.c_str(), 0); }, {259}},
        {"chars 256", [&](ZTTagWriter &w) { return w.WriteChars(1, t256.c_str(), 0); }, {4, 255, 1}},
        {"bytes 255", [&](ZTTagWriter &w) { return w.WriteBytes(1, t255.data(), 255); }, {261}},
        {"bytes 256", [&](ZTTagWriter &w) { return w.WriteBytes(1, t256.data(), 256); }, {6, 256}},
        {"wide 127", [&](ZTTagWriter &w) { return w.WriteWString(1, ZTWString(w127.c_str())); }, {260}},
        {"wide 128", [&](ZTTagWriter &w) { return w.WriteWString(1, ZTWString(w128.c_str())); }, {6, 256}},
    };
    for (const Case &c : cases) {
        RecordingWriter out;
        ZTTagWriter w(out);
        ASSERT_EQ(c.write(w), 0) << c.name;
        EXPECT_EQ(out.calls, c.calls) << c.name;
    }
    // The UTF-8 form in compact mode.
    StreamMode compact(true);
    // Plain letters take one byte each in UTF-8, so the unit count is the byte count: 255 go out
    // as 4 + 255 = 259 in one write. The 256 after the longer head go out whole, not in pieces of
    // 255.
    for (int units : {255, 256}) {
        RecordingWriter out;
        ZTTagWriter w(out);
        ASSERT_EQ(w.WriteWString(1, ZTWString(std::u16string(units, u'a').c_str())), 0);
        const std::vector<uint16_t> expected =
            units == 255 ? std::vector<uint16_t>{259} : std::vector<uint16_t>{4, 256};
        EXPECT_EQ(out.calls, expected) << units;
    }
}

TEST(TagWholeTags, ShortTextsReadInOnePieceKeepTheirErrors) {
    const struct {
        const char *name;
        std::string bytes;
        // How many bytes the reader hands over at a time: 1000 gives these short streams at once,
        // 1 forces the value to be put together from single bytes.
        int step;
        int32_t rc;
        // A zero byte inside the text is reported as ALLOCERR and not as a format error, and like
        // the cut value it leaves the text empty.
        const char *text;
    } cases[] = {
        {"whole", Bytes("50 01 00 03 61 62 63"), 1000, 0, "abc"},
        {"drip", Bytes("50 01 00 03 61 62 63"), 1, 0, "abc"},
        {"empty", Bytes("50 01 00 00"), 1000, 0, ""},
        {"zero byte inside", Bytes("50 01 00 03 61 00 63"), 1000, ZTErr::ALLOCERR, ""},
        {"cut", Bytes("50 01 00 05 61 62"), 1000, ZTErr::SQL_BLSTRUCT, ""},
    };
    for (const auto &c : cases) {
        DripReader in(c.bytes, c.step);
        ZTTagReader r(in);
        int16_t id = 0;
        uint16_t length = 0;
        ASSERT_EQ(r.ReadTag(id, length), 0) << c.name;
        // Filled beforehand to show that an empty value or a failed read replaces the old text and
        // does not leave it standing.
        ZTString text("previous");
        EXPECT_EQ(r.ReadString(text), c.rc) << c.name;
        EXPECT_STREQ(text.GetText(), c.text) << c.name;
    }
}

} // namespace tag_double_text_test

/*
 * Checks the tagged value stream from both ends: the exact bytes the writer puts out for a value,
 * and how the reader takes such bytes apart, whether written by the writer or spelled out in hex.
 * Reading goes in pairs, a ReadTag that announces a member followed by one typed read or SkipValue
 * that uses the value up. Many reader tests therefore place a known member behind the value under
 * test and read it afterwards, which shows that exactly the right number of bytes was consumed.
 * The compact and fixed-point switches are shared state, so a StreamMode object sets them for one
 * scope. Short tests of the switches, the fixed-point conversion and the byte-order helpers close
 * the file.
 */
#include "base/core/value/ZTTagStream.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTByteOrder.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "tests/base/core/stream/TestStreams.h"
#include "tests/base/core/value/ZTTagStreamTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zt_tag_stream_test {

using streamtest::DripReader;
using streamtest::Pattern;
using streamtest::RecordingWriter;
using tagtest::Bytes;
using tagtest::BytesReader;
using tagtest::Hex;
using tagtest::StreamMode;
using tagtest::Written;

// The code these tests expect for malformed data, for a value cut short and for a typed read that
// does not take the stored type. An error raised by the underlying reader keeps its own code
// instead.
constexpr int32_t kBad = ZTErr::SQL_BLSTRUCT;

// Reads the next tag and expects a member with that id.
void ExpectTag(ZTTagReader &r, int16_t id, const char *what) {
    // Starts at -1, an id no test here asks for, so a ReadTag that reports success without setting
    // the id is noticed.
    int16_t got = -1;
    uint16_t length = 0;
    // A failed ASSERT leaves just this helper, not the calling test, which goes on with its next
    // step. The text in what then tells which case went wrong.
    ASSERT_EQ(r.ReadTag(got, length), 0) << what;
    EXPECT_EQ(got, id) << what;
}

// Reads the rest of the stream: the end marker or the end of the data.
void ExpectEnd(ZTTagReader &r, const char *what) {
    int16_t id = 0;
    uint16_t length = 0;
    // ReadTag has three kinds of result: 0 for a member, 1 for the end, and an error code.
    // Comparing with 1 keeps a broken tag from passing as an end.
    EXPECT_EQ(r.ReadTag(id, length), 1) << what;
}

TEST(ZTTagWriter, ExampleStreams) {
    // Hands back the first nonzero code and writes nothing after it, so a failure is not hidden by
    // a later successful write.
    auto record = [](ZTTagWriter &w) {
        int32_t rc = w.WriteLong(1, 5);
        if (rc == 0)
            rc = w.WriteString(2, ZTString("abc"));
        if (rc == 0)
            rc = w.WriteEnd();
        return rc;
    };
    // Writes a lone member without an end marker, so the expected bytes are just tag, count and
    // digits.
    auto withDouble = [](ZTTagWriter &w) { return w.WriteDouble(3, 1.0); };
    {
        // The mode lasts until the closing brace. The two blocks keep the plain and the compact
        // setting from being in force at once.
        StreamMode mode(false);
        // A tag is two bytes, the type in the top four bits and the id in the other twelve: 30 01
        // is type 3, id 1. The long follows in four bytes, while 50 02 is followed by the 16-bit
        // count 00 03 and the three letters. 6F FF, type 6 with id 4095, is the end marker.
        EXPECT_EQ(Hex(Written(record)), "30 01 00 00 00 05 50 02 00 03 61 62 63 6F FF");
        EXPECT_EQ(Hex(Written(withDouble)), "40 03 00 02 31 2E");
    }
    {
        StreamMode mode(true);
        // The long 5 fits one byte, so it goes out as type 1 and shrinks from six bytes to three.
        // The text and the end marker look the same in both modes.
        EXPECT_EQ(Hex(Written(record)), "10 01 05 50 02 00 03 61 62 63 6F FF");
        // Packed text puts two characters in a byte: the count 01 covers 1A, the digit 1 and code
        // 10 for the point.
        EXPECT_EQ(Hex(Written(withDouble)), "C0 03 01 1A");
    }
}

// One write call, the two switches it runs under, and the whole output expected from it, tag
// included.
struct WriteCase {
    const char *name;
    bool compact;
    // Has an effect only together with compact: with compact off, 1.5 still goes out as the text
    // "1.5".
    bool fixed;
    std::function<int32_t(ZTTagWriter &)> write;
    const char *hex;
};

TEST(ZTTagWriter, EveryKindInBothModes) {
    // Two raw bytes, not letters. The lambdas below hold it by reference and the writes run later,
    // so it has to outlive the table.
    const std::string abc = "\x01\x02";
    // Compact integers drop to the smallest unsigned size that holds them: the long 40000 takes
    // two bytes, 9C 40. Negative ones keep their own width, because narrow values are widened
    // without sign and a -1 sent as FF would come back as 255. Wide text becomes UTF-8 only when
    // that is strictly shorter: a and é need 3 bytes against 4, but ä and ö need 4 against 4 and
    // stay UTF-16. The count of UTF-16 text is in units, not bytes.
    const WriteCase cases[] = {
        // Plain forms: each type as the table of value types lays it out.
        {"byte 0", false, false, [](ZTTagWriter &w) { return w.WriteByte(1, 0); }, "10 01 00"},
        {"byte 7", false, false, [](ZTTagWriter &w) { return w.WriteByte(1, 7); }, "10 01 07"},
        {"short 0", false, false, [](ZTTagWriter &w) { return w.WriteShort(2, 0); }, "20 02 00 00"},
        {"short -1", false, false, [](ZTTagWriter &w) { return w.WriteShort(2, -1); }, "20 02 FF FF"},
        {"long 5", false, false, [](ZTTagWriter &w) { return w.WriteLong(3, 5); }, "30 03 00 00 00 05"},
        {"int64 5", false, false, [](ZTTagWriter &w) { return w.WriteInt64(4, 5); }, "E0 04 00 00 00 00 00 00 00 05"},
        {"double 0", false, false, [](ZTTagWriter &w) { return w.WriteDouble(5, 0.0); }, "40 05 00 02 30 2E"},
        {"chars", false, false, [](ZTTagWriter &w) { return w.WriteChars(6, "abc", 0); }, "50 06 00 03 61 62 63"},
        {"chars counted", false, false, [](ZTTagWriter &w) { return w.WriteChars(6, "abcdef", 2); },
         "50 06 00 02 61 62"},
        {"chars empty", false, false, [](ZTTagWriter &w) { return w.WriteString(6, ZTString()); }, "50 06 00 00"},
        {"wide", false, false, [](ZTTagWriter &w) { return w.WriteWString(7, ZTWString(u"ab")); },
         "90 07 00 00 00 02 00 61 00 62"},
        {"wide empty", false, false, [](ZTTagWriter &w) { return w.WriteWString(7, ZTWString()); },
         "90 07 00 00 00 00"},
        {"bytes", false, false, [&](ZTTagWriter &w) { return w.WriteBytes(8, abc.data(), 2); },
         "70 08 00 00 00 02 01 02"},
        {"bytes empty", false, false, [](ZTTagWriter &w) { return w.WriteBytes(8, nullptr, 0); }, "70 08 00 00 00 00"},
        {"struct and end", false, false, [](ZTTagWriter &w) { return w.WriteStructTag(9) == 0 ? w.WriteEnd() : -1; },
         "60 09 6F FF"},
        {"id keeps to 12 bits", false, false, [](ZTTagWriter &w) { return w.WriteTag(0x1FFE, 3); }, "3F FE"},
        // Compact forms: zeros, small integers, short UTF-8 texts and packed doubles.
        {"c byte 0", true, false, [](ZTTagWriter &w) { return w.WriteByte(1, 0); }, "D0 01"},
        {"c byte 7", true, false, [](ZTTagWriter &w) { return w.WriteByte(1, 7); }, "10 01 07"},
        {"c short 0", true, false, [](ZTTagWriter &w) { return w.WriteShort(2, 0); }, "D0 02"},
        {"c short 200", true, false, [](ZTTagWriter &w) { return w.WriteShort(2, 200); }, "10 02 C8"},
        {"c short 256", true, false, [](ZTTagWriter &w) { return w.WriteShort(2, 256); }, "20 02 01 00"},
        {"c short -1", true, false, [](ZTTagWriter &w) { return w.WriteShort(2, -1); }, "20 02 FF FF"},
        {"c long 0", true, false, [](ZTTagWriter &w) { return w.WriteLong(3, 0); }, "D0 03"},
        {"c long 5", true, false, [](ZTTagWriter &w) { return w.WriteLong(3, 5); }, "10 03 05"},
        {"c long 40000", true, false, [](ZTTagWriter &w) { return w.WriteLong(3, 40000); }, "20 03 9C 40"},
        {"c long 65536", true, false, [](ZTTagWriter &w) { return w.WriteLong(3, 65536); }, "30 03 00 01 00 00"},
        {"c long -1", true, false, [](ZTTagWriter &w) { return w.WriteLong(3, -1); }, "30 03 FF FF FF FF"},
        {"c int64 0", true, false, [](ZTTagWriter &w) { return w.WriteInt64(4, 0); }, "D0 04"},
        {"c int64 300", true, false, [](ZTTagWriter &w) { return w.WriteInt64(4, 300); }, "20 04 01 2C"},
        {"c int64 2^32-1", true, false, [](ZTTagWriter &w) { return w.WriteInt64(4, 0xFFFFFFFFLL); },
         "30 04 FF FF FF FF"},
        {"c int64 2^32", true, false, [](ZTTagWriter &w) { return w.WriteInt64(4, 0x100000000LL); },
         "E0 04 00 00 00 01 00 00 00 00"},
        {"c int64 -1", true, false, [](ZTTagWriter &w) { return w.WriteInt64(4, -1); },
         "E0 04 FF FF FF FF FF FF FF FF"},
        {"c double 0", true, false, [](ZTTagWriter &w) { return w.WriteDouble(5, 0.0); }, "D0 05"},
        {"c double -0", true, false, [](ZTTagWriter &w) { return w.WriteDouble(5, -0.0); }, "D0 05"},
        {"c double 0.5", true, false, [](ZTTagWriter &w) { return w.WriteDouble(5, 0.5); }, "C0 05 03 5A DB 1E"},
        {"c double 100", true, false, [](ZTTagWriter &w) { return w.WriteDouble(5, 100.0); }, "C0 05 02 1A D2"},
        {"c double -2.5", true, false, [](ZTTagWriter &w) { return w.WriteDouble(5, -2.5); }, "C0 05 02 B2 A5"},
        {"c double inf stays text", true, false,
         [](ZTTagWriter &w) { return w.WriteDouble(5, std::numeric_limits<double>::infinity()); },
         "40 05 00 03 69 6E 66"},
        {"c chars empty", true, false, [](ZTTagWriter &w) { return w.WriteChars(6, "", 0); }, "D0 06"},
        {"c chars null", true, false, [](ZTTagWriter &w) { return w.WriteChars(6, nullptr, 0); }, "D0 06"},
        {"c wide empty", true, false, [](ZTTagWriter &w) { return w.WriteWString(7, ZTWString()); }, "D0 07"},
        {"c wide ascii as UTF-8", true, false, [](ZTTagWriter &w) { return w.WriteWString(7, ZTWString(u"ab")); },
         "A0 07 00 02 61 62"},
        {"c wide shorter in UTF-8", true, false,
         [](ZTTagWriter &w) { return w.WriteWString(7, ZTWString(u"a\u00E9")); }, "A0 07 00 03 61 C3 A9"},
        {"c wide as long in UTF-8 stays UTF-16", true, false,
         [](ZTTagWriter &w) { return w.WriteWString(7, ZTWString(u"\u00E4\u00F6")); }, "90 07 00 00 00 02 00 E4 00 F6"},
        {"c wide longer in UTF-8 stays UTF-16", true, false,
         [](ZTTagWriter &w) { return w.WriteWString(7, ZTWString(u"\u20AC")); }, "90 07 00 00 00 01 20 AC"},
        {"c bytes empty", true, false, [](ZTTagWriter &w) { return w.WriteBytes(8, nullptr, 0); }, "D0 08"},
        {"c bytes", true, false, [&](ZTTagWriter &w) { return w.WriteBytes(8, abc.data(), 2); },
         "70 08 00 00 00 02 01 02"},
        // Fixed point only with both switches, and only inside its range.
        {"fixed off without compact", false, true, [](ZTTagWriter &w) { return w.WriteDouble(5, 1.5); },
         "40 05 00 03 31 2E 35"},
        {"fixed 1.5", true, true, [](ZTTagWriter &w) { return w.WriteDouble(5, 1.5); }, "B0 05 00 01 80 00"},
        {"fixed -1", true, true, [](ZTTagWriter &w) { return w.WriteDouble(5, -1.0); }, "B0 05 FF FF 00 00"},
        {"fixed 0.01", true, true, [](ZTTagWriter &w) { return w.WriteDouble(5, 0.01); }, "B0 05 00 00 02 8F"},
        {"fixed below range packs", true, true, [](ZTTagWriter &w) { return w.WriteDouble(5, 0.0078125); },
         "C0 05 05 7A 81 25 DB 3E"},
        {"fixed above range packs", true, true, [](ZTTagWriter &w) { return w.WriteDouble(5, 40000.0); },
         "C0 05 02 4A D4"},
    };
    for (const WriteCase &c : cases) {
        // Built anew for each case, so one row's switches do not carry over into the next.
        StreamMode mode(c.compact, c.fixed);
        // Begins as a failure, so the check for 0 below also proves that Written stored the
        // writer's result.
        int32_t rc = -1;
        EXPECT_EQ(Hex(Written(c.write, &rc)), c.hex) << c.name;
        EXPECT_EQ(rc, 0) << c.name;
    }
}

TEST(ZTTagWriter, DoubleTexts) {
    // The text has one digit, the point, up to seventeen more digits without trailing zeros, and
    // an exponent that is left out when it is 0. The point stays even with nothing behind it: 1.0
    // is "1." and 100.0 is "1.e2".
    struct Case {
        double value;
        const char *text;
    } cases[] = {
        {1.0, "1."},
        {0.5, "5.e-1"},
        {100.0, "1.e2"},
        {123.456, "1.23456000000000003e2"},
        {-0.25, "-2.5e-1"},
        {1e-300, "1.00000000000000003e-300"},
        {DBL_MAX, "1.79769313486231571e308"},
        {-DBL_MIN, "-2.22507385850720138e-308"},
        {1e21, "1.e21"},
    };
    // The first comparisons need the text form, so plain mode is in force for the whole loop.
    StreamMode mode(false);
    for (const Case &c : cases) {
        std::string bytes = Written([&](ZTTagWriter &w) { return w.WriteDouble(1, c.value); });
        // Two bytes of tag and two of count come first. Stopping here on shorter output protects
        // the substr(4) and the index 3 below.
        ASSERT_GE(bytes.size(), 4u) << c.text;
        EXPECT_EQ(bytes.substr(4), c.text) << c.value;
        // Looks at just the low byte of the 16-bit count, which is enough for texts this short.
        EXPECT_EQ(static_cast<uint8_t>(bytes[3]), std::strlen(c.text)) << c.text;
        // The longest text is a sign, a digit, the point, seventeen digits and an exponent such as
        // e-308: 1 + 1 + 1 + 17 + 5 = 25.
        EXPECT_LE(std::strlen(c.text), 25u);

        // Seventeen digits give the same double back, in both forms.
        for (bool compact : {false, true}) {
            // Overrides the plain mode for one round trip. The next value's text comparison relies
            // on the mode being plain again once this object is gone.
            StreamMode inner(compact);
            BytesReader in(Written([&](ZTTagWriter &w) { return w.WriteDouble(1, c.value); }));
            ZTTagReader r(in);
            ExpectTag(r, 1, c.text);
            double back = 0;
            EXPECT_EQ(r.ReadDouble(back), 0) << c.text;
            // Compares exactly, without a tolerance, since the digits written must identify the
            // very same double.
            EXPECT_EQ(back, c.value) << c.text << (compact ? " packed" : " text");
        }
    }
}

// Compact wide text has a 16-bit byte count in its UTF-8 form and a 32-bit unit count in UTF-16.
// The change comes before the 16-bit count is exhausted: 65522 bytes still go out as UTF-8, 65523
// do not.
TEST(ZTTagWriter, WideTextSwitchesToUtf16AtTheCountLimit) {
    StreamMode mode(true);
    for (int32_t units : {0xFFF2, 0xFFF3}) {
        ZTWString text;
        // An ASCII letter takes one byte in UTF-8, so the number of units is also the number of
        // bytes and the limit can be hit exactly.
        text.Fill(units, u'x');
        std::string bytes = Written([&](ZTTagWriter &w) { return w.WriteWString(1, text); });
        if (units < 0xFFF3) {
            EXPECT_EQ(Hex(bytes.substr(0, 4)), "A0 01 FF F2");
            // Four bytes of tag and count plus one byte per unit, 65526 in all.
            EXPECT_EQ(bytes.size(), 4u + units);
        } else {
            EXPECT_EQ(Hex(bytes.substr(0, 6)), "90 01 00 00 FF F3");
            // Six bytes of head and two per unit: 6 + 2 * 65523 = 131052. The size more than
            // doubles at this step, yet the text must read back the same either way.
            EXPECT_EQ(bytes.size(), 6u + 2u * units);
        }
        BytesReader in(bytes);
        ZTTagReader r(in);
        ExpectTag(r, 1, "long wide");
        ZTWString back;
        EXPECT_EQ(r.ReadWString(back), 0);
        EXPECT_EQ(back.GetLength(), units);
        EXPECT_TRUE(back.EqualsText(text.GetText()));
    }
}

// The recorded calls are the sizes handed to the underlying writer, one entry per call, so the
// test pins down how a value is split as well as its bytes.
TEST(ZTTagWriter, LargeValuesGoOutInPieces) {
    StreamMode mode(false);
    const std::string payload = Pattern(40000);
    RecordingWriter out;
    ZTTagWriter w(out);
    ASSERT_EQ(w.WriteBytes(1, payload.data(), 40000), 0);
    // The head of 2 + 4 bytes goes out alone, then the payload in pieces of at most 16384 bytes:
    // 16384 + 16384 + 7232 = 40000.
    EXPECT_EQ(out.calls, (std::vector<uint16_t>{6, 16384, 16384, 7232}));
    EXPECT_EQ(out.bytes.substr(6), payload);

    RecordingWriter text;
    ZTTagWriter tw(text);
    const std::string chars(600, 'q');
    // A length of 0 means the text up to its terminating zero, not an empty text.
    ASSERT_EQ(tw.WriteChars(2, chars.c_str(), 0), 0);
    // Character text is split into smaller pieces than bytes are: a head of 2 + 2 bytes, then 255
    // + 255 + 90 = 600.
    EXPECT_EQ(text.calls, (std::vector<uint16_t>{4, 255, 255, 90}));
}

TEST(ZTTagWriter, StopsAtTheFirstWriterError) {
    StreamMode mode(false);
    const std::string payload = Pattern(40000);
    struct Case {
        const char *name;
        std::function<int32_t(ZTTagWriter &)> write;
        // Zero-based number of the write call that fails. With 1, the head still gets through and
        // the first piece of the value is refused.
        int failAt;
        // How many calls must have been made by the end, the failing one included. For the 40000
        // bytes a result of 2 shows that the remaining pieces were not tried.
        size_t calls;
    } cases[] = {
        {"tag", [](ZTTagWriter &w) { return w.WriteLong(1, 1); }, 0, 1},
        {"bytes after head", [&](ZTTagWriter &w) { return w.WriteBytes(1, payload.data(), 40000); }, 1, 2},
        {"chars after head", [&](ZTTagWriter &w) { return w.WriteChars(1, payload.c_str(), 300); }, 1, 2},
        {"wide after head",
         [](ZTTagWriter &w) { return w.WriteWString(1, ZTWString(std::u16string(200, u'w').c_str())); }, 1, 2},
        {"short chars whole", [](ZTTagWriter &w) { return w.WriteChars(1, "abc", 0); }, 0, 1},
        {"double text whole", [](ZTTagWriter &w) { return w.WriteDouble(1, 2.0); }, 0, 1},
    };
    for (const Case &c : cases) {
        RecordingWriter out(0x70007, c.failAt);
        ZTTagWriter w(out);
        // The writer's own code has to come back unchanged, not replaced by one of the stream's
        // errors.
        EXPECT_EQ(c.write(w), 0x70007) << c.name;
        EXPECT_EQ(out.calls.size(), c.calls) << c.name;
    }
}

// Every kind written in either mode reads back with its typed read, whatever the mode then.
TEST(ZTTagReader, EveryKindReadsBackWhatWasWritten) {
    const std::string blob = Pattern(300);
    struct Case {
        const char *name;
        std::function<int32_t(ZTTagWriter &)> write;
        std::function<void(ZTTagReader &, const char *)> check;
    } cases[] = {
        {"byte", [](ZTTagWriter &w) { return w.WriteByte(1, 0xFE); },
         [](ZTTagReader &r, const char *m) {
             uint8_t v = 0;
             EXPECT_EQ(r.ReadByteValue(v), 0) << m;
             EXPECT_EQ(v, 0xFE) << m;
         }},
        {"byte zero", [](ZTTagWriter &w) { return w.WriteByte(1, 0); },
         [](ZTTagReader &r, const char *m) {
             // Starts nonzero, because compact mode stores this 0 as a bare tag with no value
             // bytes and the read must still set the result.
             uint8_t v = 9;
             EXPECT_EQ(r.ReadByteValue(v), 0) << m;
             EXPECT_EQ(v, 0) << m;
         }},
        {"short", [](ZTTagWriter &w) { return w.WriteShort(1, -12345); },
         [](ZTTagReader &r, const char *m) {
             int16_t v = 0;
             EXPECT_EQ(r.ReadShort(v), 0) << m;
             EXPECT_EQ(v, -12345) << m;
         }},
        {"short small", [](ZTTagWriter &w) { return w.WriteShort(1, 200); },
         [](ZTTagReader &r, const char *m) {
             int16_t v = 0;
             EXPECT_EQ(r.ReadShort(v), 0) << m;
             EXPECT_EQ(v, 200) << m;
         }},
        {"long 40000", [](ZTTagWriter &w) { return w.WriteLong(1, 40000); },
         [](ZTTagReader &r, const char *m) {
             int32_t v = 0;
             EXPECT_EQ(r.ReadLong(v), 0) << m;
             EXPECT_EQ(v, 40000) << m;
         }},
        {"long negative", [](ZTTagWriter &w) { return w.WriteLong(1, -7); },
         [](ZTTagReader &r, const char *m) {
             int32_t v = 0;
             EXPECT_EQ(r.ReadLong(v), 0) << m;
             EXPECT_EQ(v, -7) << m;
         }},
        {"int64 32-bit max", [](ZTTagWriter &w) { return w.WriteInt64(1, 0xFFFFFFFFLL); },
         [](ZTTagReader &r, const char *m) {
             int64_t v = 0;
             EXPECT_EQ(r.ReadInt64(v), 0) << m;
             EXPECT_EQ(v, 0xFFFFFFFFLL) << m;
         }},
        {"int64 min", [](ZTTagWriter &w) { return w.WriteInt64(1, INT64_MIN); },
         [](ZTTagReader &r, const char *m) {
             int64_t v = 0;
             EXPECT_EQ(r.ReadInt64(v), 0) << m;
             EXPECT_EQ(v, INT64_MIN) << m;
         }},
        {"double", [](ZTTagWriter &w) { return w.WriteDouble(1, -1234.0625e-7); },
         [](ZTTagReader &r, const char *m) {
             double v = 0;
             EXPECT_EQ(r.ReadDouble(v), 0) << m;
             EXPECT_EQ(v, -1234.0625e-7) << m;
         }},
        {"chars", [](ZTTagWriter &w) { return w.WriteString(1, ZTString("h\xE9llo")); },
         [](ZTTagReader &r, const char *m) {
             // Holds text beforehand, so the read has to replace the content rather than add to
             // it.
             ZTString v("old");
             EXPECT_EQ(r.ReadString(v), 0) << m;
             EXPECT_STREQ(v.GetText(), "h\xE9llo") << m;
         }},
        {"chars empty", [](ZTTagWriter &w) { return w.WriteString(1, ZTString()); },
         [](ZTTagReader &r, const char *m) {
             ZTString v("old");
             EXPECT_EQ(r.ReadString(v), 0) << m;
             EXPECT_TRUE(v.IsEmpty()) << m;
         }},
        {"wide with a pair", [](ZTTagWriter &w) { return w.WriteWString(1, ZTWString(u"aa\U0001F600b")); },
         [](ZTTagReader &r, const char *m) {
             ZTWString v(u"old");
             EXPECT_EQ(r.ReadWString(v), 0) << m;
             EXPECT_TRUE(v.EqualsText(u"aa\U0001F600b")) << m;
         }},
        {"wide non-latin", [](ZTTagWriter &w) { return w.WriteWString(1, ZTWString(u"\u0416\u20AC")); },
         [](ZTTagReader &r, const char *m) {
             ZTWString v;
             EXPECT_EQ(r.ReadWString(v), 0) << m;
             EXPECT_TRUE(v.EqualsText(u"\u0416\u20AC")) << m;
         }},
        {"wide empty", [](ZTTagWriter &w) { return w.WriteWString(1, ZTWString()); },
         [](ZTTagReader &r, const char *m) {
             ZTWString v(u"old");
             EXPECT_EQ(r.ReadWString(v), 0) << m;
             EXPECT_TRUE(v.IsEmpty()) << m;
         }},
        {"bytes", [&](ZTTagWriter &w) { return w.WriteBytes(1, blob.data(), 300); },
         [&](ZTTagReader &r, const char *m) {
             // The length is known as soon as the tag has been read, which lets a caller size its
             // buffer before ReadBytes.
             EXPECT_EQ(r.GetBinaryLength(), 300u) << m;
             std::string v(300, '\0');
             // A count of 0 asks for the complete value, here all 300 bytes.
             EXPECT_EQ(r.ReadBytes(v.data(), 0), 0) << m;
             EXPECT_EQ(v, blob) << m;
         }},
        {"blob",
         [&](ZTTagWriter &w) {
             ZTBinary b;
             b.SetData(blob.data(), 300);
             return w.WriteBlob(1, b);
         },
         [&](ZTTagReader &r, const char *m) {
             ZTBinary v;
             EXPECT_EQ(r.ReadBlob(v), 0) << m;
             EXPECT_EQ(std::string(reinterpret_cast<const char *>(v.GetData()), v.GetSize()), blob) << m;
         }},
        {"empty bytes as blob", [](ZTTagWriter &w) { return w.WriteBytes(1, nullptr, 0); },
         [](ZTTagReader &r, const char *m) {
             ZTBinary v;
             // An empty stored value must clear what the object held, not leave it as it was.
             v.SetData("xyz", 3);
             EXPECT_EQ(r.ReadBlob(v), 0) << m;
             EXPECT_TRUE(v.IsEmpty()) << m;
         }},
    };
    for (bool compact : {false, true}) {
        for (const Case &c : cases) {
            std::string bytes;
            {
                // Ends with its block, before reading begins. The reader must go by the type in
                // the tag, since the mode may have changed since the bytes were written.
                StreamMode mode(compact);
                bytes = Written([&](ZTTagWriter &w) {
                    int32_t rc = c.write(w);
                    // A second member behind the value: finding id 2 and then 42 shows that the
                    // check left the stream at the right byte.
                    return rc == 0 ? w.WriteByte(2, 42) : rc;
                });
            }
            for (bool readCompact : {false, true}) {
                // A memory reader is parsed in place, a dripping one a byte per read: both agree.
                for (bool inMemory : {true, false}) {
                    StreamMode mode(readCompact);
                    std::string what = std::string(c.name) + (compact ? " compact" : " plain") +
                                       (inMemory ? " in memory" : " dripping");
                    BytesReader memory(bytes);
                    DripReader drip(bytes, 1);
                    // The two readers have different types, so the cast to the common base is what
                    // lets the conditional yield one reference. Both exist for each pass, but just
                    // one is read.
                    ZTTagReader r(inMemory ? static_cast<ZTReader &>(memory) : drip);
                    ExpectTag(r, 1, what.c_str());
                    c.check(r, what.c_str());
                    ExpectTag(r, 2, what.c_str());
                    uint8_t next = 0;
                    EXPECT_EQ(r.ReadByteValue(next), 0) << what;
                    EXPECT_EQ(next, 42) << what;
                    ExpectEnd(r, what.c_str());
                }
            }
        }
    }
}

// Values taken in place and plain reads of the same memory reader share one position.
TEST(ZTTagReader, DirectTakesAndReadsStayInStep) {
    const std::string bytes = Written([](ZTTagWriter &w) {
        int32_t rc = w.WriteLong(1, 0x01020304);
        return rc == 0 ? w.WriteString(2, ZTString("abc")) : rc;
    });
    // The two extra bytes belong to no member and stand for whatever follows the tagged data.
    BytesReader in(bytes + "XY");
    ZTTagReader r(in);
    ExpectTag(r, 1, "long");
    int32_t v = 0;
    ASSERT_EQ(r.ReadLong(v), 0);
    EXPECT_EQ(v, 0x01020304);
    ExpectTag(r, 2, "text");
    ZTString text;
    ASSERT_EQ(r.ReadString(text), 0);
    EXPECT_STREQ(text.GetText(), "abc");
    // Exactly at the end of the text, although no end marker was written and more bytes follow.
    EXPECT_EQ(in.GetPosition(), bytes.size());
    char tail[3] = {};
    EXPECT_EQ(in.Read(tail, 2), 2);
    EXPECT_STREQ(tail, "XY");
    // With no bytes left, a direct take gives null. The ordinary read after it gives -1 and leaves
    // the status at 1.
    EXPECT_EQ(in.TakeDirect(1), nullptr);
    EXPECT_EQ(in.ReadByte(), -1);
    EXPECT_EQ(in.GetStatus(), 1);
    // Opening again rewinds to the start and clears the way for a new take, although the reader
    // had already run into its end.
    ASSERT_EQ(in.Open(), 0);
    EXPECT_EQ(in.GetPosition(), 0u);
    ASSERT_NE(in.TakeDirect(2), nullptr);
    EXPECT_EQ(in.GetPosition(), 2u);
}

// Which stored types each typed read takes; refused values are skipped so the next member
// is still read correctly.
TEST(ZTTagReader, TypedReadsTakeTheirTypesAndStayInStep) {
    // One value of each stored type, with id 1. Type 13 is the bare zero, a tag with no value
    // behind it.
    struct Stored {
        int type;
        const char *hex;
    } stored[] = {
        {1, "10 01 07"},
        {2, "20 01 12 34"},
        {3, "30 01 00 01 00 00"},
        {4, "40 01 00 02 31 2E"},
        {5, "50 01 00 03 61 62 63"},
        {6, "60 01 10 02 05 60 03 6F FF 6F FF"},
        {7, "70 01 00 00 00 02 01 02"},
        {9, "90 01 00 00 00 01 00 41"},
        {10, "A0 01 00 01 41"},
        {11, "B0 01 00 01 80 00"},
        {12, "C0 01 01 1A"},
        {13, "D0 01"},
        {14, "E0 01 00 00 00 00 00 00 00 09"},
    };
    struct Read {
        const char *name;
        // The stored types this read takes; it must refuse the others. Type 13 is in each list
        // because zero and empty share that form. Integers may widen but not narrow: ReadLong
        // takes types 1 to 3 but not 14.
        std::vector<int> accepts;
        std::function<int32_t(ZTTagReader &)> read;
    } reads[] = {
        {"ReadByteValue",
         {1, 13},
         [](ZTTagReader &r) {
             uint8_t v;
             return r.ReadByteValue(v);
         }},
        {"ReadShort",
         {1, 2, 13},
         [](ZTTagReader &r) {
             int16_t v;
             return r.ReadShort(v);
         }},
        {"ReadLong",
         {1, 2, 3, 13},
         [](ZTTagReader &r) {
             int32_t v;
             return r.ReadLong(v);
         }},
        {"ReadInt64",
         {1, 2, 3, 13, 14},
         [](ZTTagReader &r) {
             int64_t v;
             return r.ReadInt64(v);
         }},
        {"ReadDouble",
         {4, 11, 12, 13},
         [](ZTTagReader &r) {
             double v;
             return r.ReadDouble(v);
         }},
        {"ReadChars",
         {5, 13},
         [](ZTTagReader &r) {
             char b[8];
             // Seven characters at most leave room for the terminating zero in the buffer of
             // eight.
             return r.ReadChars(b, 7);
         }},
        {"ReadString",
         {5, 13},
         [](ZTTagReader &r) {
             ZTString v;
             return r.ReadString(v);
         }},
        {"ReadWString",
         {9, 10, 13},
         [](ZTTagReader &r) {
             ZTWString v;
             return r.ReadWString(v);
         }},
        {"ReadBytes",
         {7, 13},
         [](ZTTagReader &r) {
             char b[8];
             return r.ReadBytes(b, 0);
         }},
        {"ReadBlob",
         {7, 13},
         [](ZTTagReader &r) {
             ZTBinary v;
             return r.ReadBlob(v);
         }},
        {"ReadStruct",
         {6, 13},
         [](ZTTagReader &r) {
             ZTStruct v;
             return r.ReadStruct(v);
         }},
        {"SkipValue", {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14}, [](ZTTagReader &r) { return r.SkipValue(); }},
    };
    for (const Stored &s : stored) {
        for (const Read &op : reads) {
            const bool accepted = std::find(op.accepts.begin(), op.accepts.end(), s.type) != op.accepts.end();
            std::string what = std::string(op.name) + " of type " + std::to_string(s.type);
            // The added bytes are a byte member with id 0x63, which is 99, and value 0x2A, which
            // is 42.
            BytesReader in(Bytes(std::string(s.hex) + " 10 63 2A"));
            ZTTagReader r(in);
            ExpectTag(r, 1, what.c_str());
            EXPECT_EQ(r.GetPendingType(), s.type) << what;
            EXPECT_EQ(op.read(r), accepted ? 0 : kBad) << what;
            // The value is used up even when the read refused it. That is why a caller may go on
            // with the next member after a type error without calling SkipValue first.
            EXPECT_EQ(r.GetPendingType(), 0) << what;
            ExpectTag(r, 99, what.c_str());
            uint8_t next = 0;
            EXPECT_EQ(r.ReadByteValue(next), 0) << what;
            EXPECT_EQ(next, 42) << what;
        }
    }
}

// A value stored in fewer bits than the read asks for is taken as unsigned; at equal width the
// bits are kept as they are. So 9C 40 is 40000 as a long, but as a short it is 40000 - 65536 =
// -25536.
TEST(ZTTagReader, NarrowIntegersWidenWithoutSign) {
    struct Case {
        const char *hex;
        int64_t asInt64;
        int32_t asLong;
        int16_t asShort;
    } cases[] = {
        {"10 01 FF", 255, 255, 255},
        {"20 01 9C 40", 40000, 40000, -25536},
        {"20 01 FF FF", 65535, 65535, -1},
        {"30 01 FF FF FF FF", 0xFFFFFFFFLL, -1, 0},
        {"D0 01", 0, 0, 0},
    };
    for (const Case &c : cases) {
        {
            BytesReader in(Bytes(c.hex));
            ZTTagReader r(in);
            ExpectTag(r, 1, c.hex);
            // None of the rows expects -5, so a result left unset shows up.
            int64_t v = -5;
            EXPECT_EQ(r.ReadInt64(v), 0) << c.hex;
            EXPECT_EQ(v, c.asInt64) << c.hex;
        }
        {
            BytesReader in(Bytes(c.hex));
            ZTTagReader r(in);
            ExpectTag(r, 1, c.hex);
            int32_t v = -5;
            EXPECT_EQ(r.ReadLong(v), 0) << c.hex;
            EXPECT_EQ(v, c.asLong) << c.hex;
        }
        // Type 3 is refused by ReadShort, so asShort does not count in the row that stores a long.
        if (Bytes(c.hex)[0] != '\x30') {
            BytesReader in(Bytes(c.hex));
            ZTTagReader r(in);
            ExpectTag(r, 1, c.hex);
            int16_t v = -5;
            EXPECT_EQ(r.ReadShort(v), 0) << c.hex;
            EXPECT_EQ(v, c.asShort) << c.hex;
        }
    }
}

TEST(ZTTagReader, TagFields) {
    // What ReadTag alone makes known, before a value is read. Here pending is the stored type and
    // reported the kind it amounts to: 10 is reported as 9, while 11 and 12 are both reported as
    // 4. For a byte, value is the byte itself; for counted types it is the count, and for a long
    // it stays 0 because its bytes have not been read yet.
    struct Case {
        const char *hex;
        int16_t id;
        int32_t pending;
        int32_t reported;
        uint32_t value;
        // Filled for type 5 only; the counts of other types are found through GetValue.
        uint16_t textLength;
    } cases[] = {
        {"1A BC 2A", 0xABC, 1, 1, 42, 0},
        {"50 02 01 00", 2, 5, 5, 256, 256},
        {"A0 03 00 07", 3, 10, 9, 7, 0},
        {"90 04 00 01 00 00", 4, 9, 9, 65536, 0},
        {"70 05 00 00 00 09", 5, 7, 7, 9, 0},
        {"C0 06 03", 6, 12, 4, 3, 0},
        {"B0 07", 7, 11, 4, 0, 0},
        {"40 08 00 05", 8, 4, 4, 5, 0},
        {"60 09", 9, 6, 6, 0, 0},
        // The long form: the id, then a word with the type and a 12-bit value or length.
        {"00 05 50 03", 5, 5, 5, 3, 3},
        {"0F FE 10 2A", 4094, 1, 1, 42, 0},
        {"00 01 1F 2A", 1, 1, 1, 42, 0},
        {"00 02 40 04", 2, 4, 4, 4, 0},
        {"00 03 30 07", 3, 3, 3, 0, 0},
        {"00 04 00 00", 4, 6, 6, 0, 0},
    };
    for (const Case &c : cases) {
        BytesReader in(Bytes(c.hex));
        ZTTagReader r(in);
        int16_t id = -1;
        // Starts at 99 so that members other than text must set it to 0 rather than leave it
        // alone.
        uint16_t length = 99;
        ASSERT_EQ(r.ReadTag(id, length), 0) << c.hex;
        EXPECT_EQ(id, c.id) << c.hex;
        EXPECT_EQ(r.GetPendingType(), c.pending) << c.hex;
        EXPECT_EQ(r.GetValueType(), c.reported) << c.hex;
        EXPECT_EQ(r.GetValue(), c.value) << c.hex;
        // In the long form 00 05 50 03, the first word is the id 5 and the second gives type 5 and
        // length 3. A byte keeps just the low eight bits of its second word, so 1F 2A yields 42.
        // Type 0 there opens a structure.
        EXPECT_EQ(length, c.textLength) << c.hex;
    }
}

TEST(ZTTagReader, LongFormValues) {
    // A text has its length in the second word and a byte its value, while the long still has four
    // bytes behind it. The structure holds members in the short form and closes with 6F FF, so
    // both forms can be mixed within one stream.
    BytesReader in(
        Bytes("00 05 50 03 61 62 63  00 07 10 2A  00 02 30 00 00 00 00 09  00 06 00 00 D0 01 6F FF  FF FF 00 00"));
    ZTTagReader r(in);
    ExpectTag(r, 5, "text");
    ZTString text;
    EXPECT_EQ(r.ReadString(text), 0);
    EXPECT_STREQ(text.GetText(), "abc");
    ExpectTag(r, 7, "byte");
    uint8_t b = 0;
    EXPECT_EQ(r.ReadByteValue(b), 0);
    EXPECT_EQ(b, 42);
    ExpectTag(r, 2, "long");
    int32_t l = 0;
    EXPECT_EQ(r.ReadLong(l), 0);
    EXPECT_EQ(l, 9);
    ExpectTag(r, 6, "struct");
    ZTStruct nested;
    EXPECT_EQ(r.ReadStruct(nested), 0);
    // The one member is the bare zero D0 01, which counts although it has no value bytes.
    EXPECT_EQ(nested.GetMemberCount(), 1);
    // 0xFFFF and its second word are the long form's end marker.
    ExpectEnd(r, "end");
}

// Separates a proper end, 1, from a damaged tag. Id 4095 ends the data whatever type comes with
// it, and so does having no bytes at all, but a single leftover byte is an error.
TEST(ZTTagReader, EndsAndBrokenTags) {
    struct Case {
        const char *name;
        const char *hex;
        int32_t result;
    } cases[] = {
        {"empty data", "", 1},
        {"end marker", "6F FF", 1},
        {"id 4095 of a byte ends", "1F FF 00", 1},
        {"id 4095 of a long ends", "3F FF", 1},
        {"long-form end", "FF FF 10 00", 1},
        {"long-form id 4095", "0F FF 30 00", 1},
        {"one stray byte", "30", kBad},
        {"count cut", "50 01 00", kBad},
        {"byte value missing", "10 01", kBad},
        {"32-bit count cut", "70 01 00 00 01", kBad},
        {"long-form second word missing", "00 05", kBad},
        {"long-form second word cut", "00 05 50", kBad},
        {"long-form type 8", "00 05 80 00", kBad},
        {"long-form type 13", "00 05 D0 00", kBad},
    };
    // ReadTag also takes the count or the byte value that follows a tag, so 10 01 with nothing
    // behind it fails here already. A long cut at the same place would pass and fail in ReadLong.
    // The long form has its type checked at once, too: 8 and 13 are refused.
    for (const Case &c : cases) {
        BytesReader in(Bytes(c.hex));
        ZTTagReader r(in);
        int16_t id = 0;
        uint16_t length = 0;
        EXPECT_EQ(r.ReadTag(id, length), c.result) << c.name;
    }
}

TEST(ZTTagReader, TagWhileAValueIsPending) {
    BytesReader in(Bytes("30 01 00 00 00 05 60 02 10 03 07 6F FF"));
    ZTTagReader r(in);
    ExpectTag(r, 1, "long");
    int16_t id = 0;
    uint16_t length = 0;
    // Asking for the next tag too early is refused without touching the pending value, so the
    // ReadLong that follows still gets its 5.
    EXPECT_EQ(r.ReadTag(id, length), kBad);
    int32_t v = 0;
    EXPECT_EQ(r.ReadLong(v), 0);
    EXPECT_EQ(v, 5);
    // A structure tag may be followed straight by its members.
    ExpectTag(r, 2, "struct");
    // Reading on without ReadStruct enters the structure, and its members arrive through the same
    // reader.
    ExpectTag(r, 3, "nested byte");
}

// The tags here are readable and the fault lies in the value, so the error must come from the
// typed read or the skip. The nested case 60 01 60 02 6F FF has one end marker for two structures:
// it closes the inner one and leaves the outer one open.
TEST(ZTTagReader, ValuesCutShort) {
    struct Case {
        const char *name;
        const char *hex;
        std::function<int32_t(ZTTagReader &)> read;
    } cases[] = {
        {"short", "20 01 12",
         [](ZTTagReader &r) {
             int16_t v;
             return r.ReadShort(v);
         }},
        {"long", "30 01",
         [](ZTTagReader &r) {
             int32_t v;
             return r.ReadLong(v);
         }},
        {"int64", "E0 01 00 00 00 00 00 00 00",
         [](ZTTagReader &r) {
             int64_t v;
             return r.ReadInt64(v);
         }},
        {"double text", "40 01 00 03 31 2E",
         [](ZTTagReader &r) {
             double v;
             return r.ReadDouble(v);
         }},
        {"packed double", "C0 01 02 1A",
         [](ZTTagReader &r) {
             double v;
             return r.ReadDouble(v);
         }},
        {"fixed double", "B0 01 00 01 80",
         [](ZTTagReader &r) {
             double v;
             return r.ReadDouble(v);
         }},
        {"string", "50 01 00 05 61 62",
         [](ZTTagReader &r) {
             ZTString v;
             return r.ReadString(v);
         }},
        {"chars", "50 01 00 05 61 62",
         [](ZTTagReader &r) {
             char b[8];
             return r.ReadChars(b, 0);
         }},
        {"wide", "90 01 00 00 00 02 00 41 00",
         [](ZTTagReader &r) {
             ZTWString v;
             return r.ReadWString(v);
         }},
        {"utf-8", "A0 01 00 04 41",
         [](ZTTagReader &r) {
             ZTWString v;
             return r.ReadWString(v);
         }},
        {"bytes", "70 01 00 00 00 04 01 02",
         [](ZTTagReader &r) {
             char b[8];
             return r.ReadBytes(b, 0);
         }},
        {"blob", "70 01 00 00 00 04 01 02",
         [](ZTTagReader &r) {
             ZTBinary v;
             return r.ReadBlob(v);
         }},
        {"struct without end", "60 01 10 02 05",
         [](ZTTagReader &r) {
             ZTStruct v;
             return r.ReadStruct(v);
         }},
        {"skip struct without end", "60 01 60 02 6F FF", [](ZTTagReader &r) { return r.SkipValue(); }},
        {"skip wide", "90 01 00 00 00 03 00 41 00 42", [](ZTTagReader &r) { return r.SkipValue(); }},
        {"skip type 8", "80 01", [](ZTTagReader &r) { return r.SkipValue(); }},
        {"skip type 15", "F0 01", [](ZTTagReader &r) { return r.SkipValue(); }},
        {"huge wide count", "90 01 7F FF FF FF 00 41",
         [](ZTTagReader &r) {
             // The count claims 2147483647 units while two bytes follow. Like the other huge
             // counts, it must end in an error once the data runs out.
             ZTWString v;
             return r.ReadWString(v);
         }},
        {"huge blob count", "70 01 FF FF FF FF 01 02 03",
         [](ZTTagReader &r) {
             ZTBinary v;
             return r.ReadBlob(v);
         }},
        {"huge skip count", "70 01 FF FF FF FF 01 02 03", [](ZTTagReader &r) { return r.SkipValue(); }},
    };
    for (const Case &c : cases) {
        BytesReader in(Bytes(c.hex));
        ZTTagReader r(in);
        int16_t id = 0;
        uint16_t length = 0;
        // Types 8 and 15 also get through here in the short form; they are refused only when their
        // value is to be skipped.
        ASSERT_EQ(r.ReadTag(id, length), 0) << c.name;
        // Running out of data in the middle of a value is an error, not the end result 1 that
        // ReadTag gives between members.
        EXPECT_EQ(c.read(r), kBad) << c.name;
    }
}

TEST(ZTTagReader, ReaderErrorsPassThrough) {
    const std::string bytes = Bytes("30 01 00 00 00 05 50 02 00 03 61 62 63");
    // The reader fails with its own code at every position; that code comes back unchanged.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        // One byte per read, so the failure can fall inside a tag, a count or a value and not just
        // between them.
        DripReader in(bytes, 1, 0x70009, cut);
        ZTTagReader r(in);
        int16_t id = 0;
        uint16_t length = 0;
        int32_t rc = r.ReadTag(id, length);
        if (rc == 0) {
            int32_t v = 0;
            rc = r.ReadLong(v);
        }
        if (rc == 0)
            rc = r.ReadTag(id, length);
        if (rc == 0) {
            ZTString s;
            rc = r.ReadString(s);
            EXPECT_TRUE(rc != 0 || s.GetLength() == 3);
        }
        EXPECT_EQ(rc, 0x70009) << "cut at " << cut;
    }
}

TEST(ZTTagReader, SkipValueConsumesExactlyTheValue) {
    struct Case {
        const char *name;
        const char *hex;
    } cases[] = {
        {"wide of 3 units", "90 01 00 00 00 03 00 41 00 42 00 43"},
        {"utf-8", "A0 01 00 02 C3 A9"},
        {"nested structure", "60 01 10 02 05 60 03 50 04 00 01 41 6F FF 6F FF"},
        {"nested with long-form end", "60 01 10 02 05 FF FF 00 00"},
        {"bytes", "70 01 00 00 00 03 01 02 03"},
        {"packed", "C0 01 02 1A D2"},
        {"fixed", "B0 01 00 01 80 00"},
        {"int64", "E0 01 00 00 00 00 00 00 00 09"},
        {"zero", "D0 01"},
    };
    for (const Case &c : cases) {
        const std::string bytes = Bytes(c.hex);
        BytesReader in(bytes + Bytes("10 63 2A"));
        ZTTagReader r(in);
        ExpectTag(r, 1, c.name);
        EXPECT_EQ(r.SkipValue(), 0) << c.name;
        // The position must equal the length of the value with its tag: 2 + 4 + 2 * 3 = 12 for
        // three wide units. In the nested case the first 6F FF closes member 3 and the second
        // closes member 1.
        EXPECT_EQ(in.GetPosition(), bytes.size()) << c.name;
        ExpectTag(r, 99, c.name);
    }
}

TEST(ZTTagReader, DeepNestingIsSkippedWithoutRecursion) {
    // Deep enough that one call frame per level would be likely to exhaust the stack; the skip has
    // to count open structures instead.
    constexpr int kDepth = 200000;
    std::string bytes;
    // Opens one structure inside the other with no members between them. The loop after it
    // supplies the same number of end markers, so the skip is complete only at the last one.
    for (int i = 0; i < kDepth; ++i)
        bytes += Bytes("60 01");
    for (int i = 0; i < kDepth; ++i)
        bytes += Bytes("6F FF");
    BytesReader in(bytes + Bytes("10 63 2A"));
    ZTTagReader r(in);
    ExpectTag(r, 1, "outer");
    EXPECT_EQ(r.SkipValue(), 0);
    ExpectTag(r, 99, "after");
}

TEST(ZTTagReader, ReadCharsTakesTheFirstBytes) {
    struct Case {
        const char *hex;
        // The largest number of characters to deliver, with 0 for no limit. With 2, "abcde" gives
        // "ab" and the other three bytes are skipped.
        uint16_t max;
        const char *text;
    } cases[] = {
        {"50 01 00 05 61 62 63 64 65", 0, "abcde"},
        {"50 01 00 05 61 62 63 64 65", 2, "ab"},
        {"50 01 00 05 61 62 63 64 65", 5, "abcde"},
        {"50 01 00 05 61 62 63 64 65", 9, "abcde"},
        {"50 01 00 00", 0, ""},
        {"D0 01", 4, ""},
    };
    for (const Case &c : cases) {
        BytesReader in(Bytes(std::string(c.hex) + " 10 63 2A"));
        ZTTagReader r(in);
        ExpectTag(r, 1, c.hex);
        char buffer[16];
        // Filled with letters so that the text comparison succeeds only if ReadChars writes the
        // terminating zero itself, for empty values as well.
        std::memset(buffer, 'X', sizeof(buffer));
        EXPECT_EQ(r.ReadChars(buffer, c.max), 0) << c.hex;
        EXPECT_STREQ(buffer, c.text) << c.hex << " max " << c.max;
        ExpectTag(r, 99, c.hex);
    }
}

// For ReadBytes a nonzero count is a demand, not an upper limit as in ReadChars: fewer bytes may
// be taken than are stored, but asking for more is an error.
TEST(ZTTagReader, ReadBytesPartialAndOversized) {
    const std::string payload = Pattern(40000);
    std::string bytes = Written([&](ZTTagWriter &w) {
        int32_t rc = w.WriteBytes(1, payload.data(), 40000);
        if (rc == 0)
            rc = w.WriteBytes(2, payload.data(), 10);
        return rc == 0 ? w.WriteByte(3, 7) : rc;
    });
    {
        // A reader that hands out a few bytes at a time still fills the whole value.
        DripReader in(bytes, 1000);
        ZTTagReader r(in);
        ExpectTag(r, 1, "big");
        std::string back(40000, '\0');
        EXPECT_EQ(r.ReadBytes(back.data(), 0), 0);
        EXPECT_EQ(back, payload);
        ExpectTag(r, 2, "small");
        char part[4] = {};
        // Takes 3 of the 10 stored bytes; the other 7 have to be passed over before the next tag.
        EXPECT_EQ(r.ReadBytes(part, 3), 0);
        EXPECT_EQ(std::string(part, 3), payload.substr(0, 3));
        ExpectTag(r, 3, "after the skipped rest");
    }
    {
        BytesReader in(bytes);
        ZTTagReader r(in);
        ExpectTag(r, 1, "big");
        ASSERT_EQ(r.SkipValue(), 0);
        ExpectTag(r, 2, "small");
        char buffer[16];
        std::memset(buffer, 'X', sizeof(buffer));
        // Eleven bytes are asked for and ten are stored. The refusal must come before anything is
        // copied, which the X in the buffer proves, and the value is still skipped.
        EXPECT_EQ(r.ReadBytes(buffer, 11), kBad);
        EXPECT_EQ(buffer[0], 'X');
        ExpectTag(r, 3, "stays in step");
    }
    {
        BytesReader in(Bytes("D0 01 D0 02"));
        ZTTagReader r(in);
        ExpectTag(r, 1, "zero");
        char buffer[4];
        EXPECT_EQ(r.ReadBytes(buffer, 0), 0);
        ExpectTag(r, 2, "zero");
        // A bare zero counts as an empty byte value: a request for everything succeeds with
        // nothing, while a request for four bytes cannot be met.
        EXPECT_EQ(r.ReadBytes(buffer, 4), kBad);
    }
}

TEST(ZTTagReader, BlobLeftoversAreSkippedAndCutsRefused) {
    // A structure inside a byte value stops at its end marker; the bytes behind it belong
    // to the value and are skipped.
    BytesReader in(Bytes("70 01 00 00 00 07 10 05 09 6F FF EE EE 10 63 2A"));
    ZTTagReader r(in);
    ExpectTag(r, 1, "blob");
    ZTStruct s;
    EXPECT_EQ(r.ReadBlob(s), 0);
    ASSERT_EQ(s.GetMemberCount(), 1);
    EXPECT_EQ(s.GetMember(0)->value.byteValue, 9);
    ExpectTag(r, 99, "after");

    // Nine bytes are announced and three are present.
    BytesReader cut(Bytes("70 01 00 00 00 09 01 02 03"));
    ZTTagReader rc(cut);
    ExpectTag(rc, 1, "cut");
    ZTBinary b;
    ASSERT_EQ(b.SetData("old", 3), 0);
    EXPECT_EQ(rc.ReadBlob(b), kBad);
    // The old content must not survive a failed read, and neither may the part that did arrive.
    // The object also keeps the error, so it can be asked for later.
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.GetError(), kBad);
}

// A zero unit would end the text early, so counted text with one inside is refused rather than
// shortened. Failure leaves the string empty, not at its former content.
TEST(ZTTagReader, WideTextsThatAreNotWhole) {
    struct Case {
        const char *name;
        const char *hex;
    } cases[] = {
        {"zero unit inside", "90 01 00 00 00 03 00 41 00 00 00 42"},
        {"fewer units than counted", "90 01 00 00 00 03 00 41"},
    };
    for (const Case &c : cases) {
        BytesReader in(Bytes(c.hex));
        ZTTagReader r(in);
        ExpectTag(r, 1, c.name);
        ZTWString text(u"old");
        EXPECT_EQ(r.ReadWString(text), kBad) << c.name;
        EXPECT_TRUE(text.IsEmpty()) << c.name;
    }
}

TEST(ZTTagReader, DoubleForms) {
    // In packed form both 14 and 15 end the digits: 5A DB 1E and 1A 5F each have an odd number of
    // characters. The fixed value FF FE 80 00 is -98304, and divided by 65536 that gives -1.5.
    struct Case {
        const char *name;
        const char *hex;
        int32_t result;
        double value;
    } cases[] = {
        {"text", "40 01 00 04 2D 32 2E 35", 0, -2.5},
        {"text with exponent", "40 01 00 05 31 2E 65 2D 33", 0, 1e-3},
        {"packed, odd length", "C0 01 03 5A DB 1E", 0, 0.5},
        {"packed with code 15", "C0 01 02 1A 5F", 0, 1.5},
        {"packed exponent", "C0 01 02 1A D2", 0, 100.0},
        {"fixed", "B0 01 FF FE 80 00", 0, -1.5},
        {"zero", "D0 01", 0, 0.0},
    };
    for (const Case &c : cases) {
        BytesReader in(Bytes(std::string(c.hex) + " 10 63 2A"));
        ZTTagReader r(in);
        ExpectTag(r, 1, c.name);
        double v = 99;
        EXPECT_EQ(r.ReadDouble(v), c.result) << c.name;
        EXPECT_DOUBLE_EQ(v, c.value) << c.name;
        ExpectTag(r, 99, c.name);
    }

    // A double's text has room for 31 characters, in either form.
    auto text = [](size_t zeros) { return "0." + std::string(zeros, '0') + "5"; };
    // Puts the length in the low byte of the 16-bit count, whose high byte is the 00 in the
    // literal. The byte member at the end is the usual check that the reader stays in step.
    auto plain = [](const std::string &t) {
        return Bytes("40 01 00") + static_cast<char>(t.size()) + t + Bytes("10 63 2A");
    };
    auto packed = [](const std::string &t) {
        // The count is in bytes and two characters share one, so an odd length is rounded up: 31
        // characters need 16 bytes.
        std::string out = Bytes("C0 01") + static_cast<char>((t.size() + 1) / 2);
        for (size_t i = 0; i < t.size(); i += 2) {
            auto code = [](char ch) { return ch == '.' ? 10 : ch - '0'; };
            // The first character goes into the high four bits. If none is left for the low four,
            // the filler 14 takes their place.
            out += static_cast<char>(code(t[i]) << 4 | (i + 1 < t.size() ? code(t[i + 1]) : 14));
        }
        return out + Bytes("10 63 2A");
    };
    // "0." and "5" add three characters, so the texts are 31 and 32 long. Packed, both take 16
    // bytes, so the limit must be applied to the characters and not to the byte count.
    for (size_t zeros : {28u, 29u}) {
        const std::string t = text(zeros);
        for (const std::string &bytes : {plain(t), packed(t)}) {
            BytesReader in(bytes);
            ZTTagReader r(in);
            ExpectTag(r, 1, t.c_str());
            double v = 99;
            EXPECT_EQ(r.ReadDouble(v), t.size() <= 31 ? 0 : kBad) << t;
            // With 28 zeros the 5 is the 29th decimal, hence 5e-29. The text that is too long must
            // set the result to 0.0 and not leave the 99.
            EXPECT_EQ(v, t.size() <= 31 ? 5e-29 : 0.0) << t;
            ExpectTag(r, 99, t.c_str());
        }
    }
}

TEST(ZTTagStream, Switches) {
    // Expects the switches at their starting values, so the tests that ran before must have put
    // them back.
    EXPECT_EQ(ZTTagStreamGetDefaultVersion(), 1);
    EXPECT_EQ(ZTTagStreamGetCompactMode(), 0);
    EXPECT_EQ(ZTTagStreamGetFixedDoubles(), 0);
    {
        StreamMode mode(true, true);
        EXPECT_NE(ZTTagStreamGetCompactMode(), 0);
        EXPECT_NE(ZTTagStreamGetFixedDoubles(), 0);
    }
    // Shows what the other tests rely on: once the StreamMode object is gone, the mode is off
    // again.
    EXPECT_EQ(ZTTagStreamGetCompactMode(), 0);
    // Empty data is enough, because the version is known without reading a tag.
    BytesReader in("");
    ZTTagReader r(in);
    RecordingWriter out;
    ZTTagWriter w(out);
    EXPECT_EQ(r.GetVersion(), 1);
    EXPECT_EQ(w.GetVersion(), 1);
    EXPECT_EQ(w.GetChecksumPass(), 0);
}

TEST(ZTTagStream, FixedPoint) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rounds to the nearest step of 1/65536, with halves going away from zero: half a step gives 1
    // and -1.5 steps give -2. INT32_MIN is the result for values out of range and for NaN, but it
    // is also the proper value of -32768.0, so the number alone does not tell them apart.
    struct Case {
        double x;
        int32_t fixed;
    } cases[] = {
        {1.0, 65536},          {-1.0, -65536},       {0.5 / 65536, 1},      {-0.5 / 65536, -1},
        {0.49 / 65536, 0},     {1.5 / 65536, 2},     {-1.5 / 65536, -2},    {32767.99998, 2147483647},
        {-32768.0, INT32_MIN}, {40000.0, INT32_MIN}, {-40000.0, INT32_MIN}, {nan, INT32_MIN},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DoubleToFixed(c.x), c.fixed) << c.x;
    // 98304 / 65536 is exactly 1.5; the next check shows that a negative count keeps its sign.
    EXPECT_EQ(FixedToDouble(98304), 1.5);
    EXPECT_EQ(FixedToDouble(-1), -1.0 / 65536);
}

TEST(ZTByteOrder, MostSignificantByteFirst) {
    const uint16_t v16 = ZTToBigEndian16(0x0102);
    const uint32_t v32 = ZTToBigEndian32(0x01020304u);
    const uint64_t v64 = ZTToBigEndian64(0x0102030405060708ull);
    unsigned char b[8];
    // Copying the raw bytes shows the order in memory. Comparing the converted numbers would not
    // do, as their value depends on the byte order of the machine.
    std::memcpy(b, &v16, 2);
    EXPECT_EQ(Hex(std::string(reinterpret_cast<char *>(b), 2)), "01 02");
    std::memcpy(b, &v32, 4);
    EXPECT_EQ(Hex(std::string(reinterpret_cast<char *>(b), 4)), "01 02 03 04");
    std::memcpy(b, &v64, 8);
    EXPECT_EQ(Hex(std::string(reinterpret_cast<char *>(b), 8)), "01 02 03 04 05 06 07 08");
    EXPECT_EQ(ZTFromBigEndian16(v16), 0x0102);
    EXPECT_EQ(ZTFromBigEndian32(v32), 0x01020304u);
    EXPECT_EQ(ZTFromBigEndian64(v64), 0x0102030405060708ull);
    // Swaps whatever the machine's own byte order is, unlike the conversions above, whose result
    // in memory is the same everywhere.
    EXPECT_EQ(ZTSwap16(0xABCD), 0xCDAB);
}

} // namespace zt_tag_stream_test

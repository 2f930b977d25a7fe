/*
 * Pins the byte format of the stream helpers: integers with the most significant byte first, and
 * strings as a two-byte length followed by the characters. Written values are compared as hex text
 * through a RecordingWriter, while reads go mostly through a DripReader that hands out small
 * pieces, so one value may take several reads. A failed read returns an error number and leaves
 * the target 0 or empty instead of keeping its former value.
 */
#include "base/core/stream/ZTStreamHelpers.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "tests/base/core/stream/TestStreams.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_stream_helpers_test {

using streamtest::DripReader;
using streamtest::RecordingWriter;

std::string Hex(const std::string &bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned because a negative char shifted right would index before the
    // table. 0xAB gives digits[10] and digits[11], hence "AB".
    for (unsigned char b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(ZTStreamWrite, IntegersAreBigEndian) {
    struct Case {
        const char *name;
        // A lambda without captures converts to this plain function pointer, so cases with
        // different value types fit into one table.
        int32_t (*write)(ZTWriter &);
        const char *hex;
    } cases[] = {
        {"Int32 258", [](ZTWriter &w) { return ZTStreamWriteInt32(w, 258); }, "00 00 01 02"},
        {"Int32 -2", [](ZTWriter &w) { return ZTStreamWriteInt32(w, -2); }, "FF FF FF FE"},
        {"UInt16", [](ZTWriter &w) { return ZTStreamWriteUInt16(w, 0xABCD); }, "AB CD"},
        {"Int64", [](ZTWriter &w) { return ZTStreamWriteInt64(w, 0x0102030405060708LL); }, "01 02 03 04 05 06 07 08"},
        {"Int64 min", [](ZTWriter &w) { return ZTStreamWriteInt64(w, INT64_MIN); }, "80 00 00 00 00 00 00 00"},
        {"String", [](ZTWriter &w) { return ZTStreamWriteString(w, ZTString("ABC")); }, "00 03 41 42 43"},
        {"empty String", [](ZTWriter &w) { return ZTStreamWriteString(w, ZTString()); }, "00 00"},
    };
    for (const Case &c : cases) {
        RecordingWriter w;
        EXPECT_EQ(c.write(w), 0) << c.name;
        EXPECT_EQ(Hex(w.bytes), c.hex) << c.name;
    }
    // With 0 successful calls allowed, the first write fails, and the helpers must return the
    // writer's own number unchanged.
    RecordingWriter failing(0x70007, 0);
    EXPECT_EQ(ZTStreamWriteInt32(failing, 1), 0x70007);
    EXPECT_EQ(ZTStreamWriteString(failing, ZTString("A")), 0x70007);
}

// Some values are written with one signedness and read with the other, since both share the same
// bytes: 0xFFFE is stored as FF FE and read as the Int16 -2.
TEST(ZTStreamRead, IntegersRoundTripThroughAnyReader) {
    ZTBuffer buffer;
    ZTBufferWriter w(buffer);
    ASSERT_EQ(ZTStreamWriteUInt16(w, 0xFFFE), 0);
    ASSERT_EQ(ZTStreamWriteInt32(w, -123456789), 0);
    ASSERT_EQ(ZTStreamWriteInt64(w, -5), 0);
    ASSERT_EQ(ZTStreamWriteInt32(w, int32_t(0xDEADBEEF)), 0);
    ASSERT_EQ(ZTStreamWriteInt64(w, int64_t(0xFEDCBA9876543210ULL)), 0);
    ASSERT_EQ(w.WriteByte(0xFF), 0);
    std::string bytes(reinterpret_cast<char *>(buffer.GetData()), buffer.GetSize());

    // The values take 2 + 4 + 8 + 4 + 8 + 1 = 27 bytes. At step 1 each integer is put together
    // from single bytes, and at step 3 an Int32 needs at least two reads.
    for (int step : {1, 3, 100}) { // readers that deliver in small pieces too
        DripReader r(bytes, step);
        int16_t i16 = 0;
        int32_t i32 = 0;
        int64_t i64 = 0;
        uint32_t u32 = 0;
        uint64_t u64 = 0;
        uint8_t b = 0;
        EXPECT_EQ(ZTStreamReadInt16(r, i16), 0);
        EXPECT_EQ(i16, -2);
        EXPECT_EQ(ZTStreamReadInt32(r, i32), 0);
        EXPECT_EQ(i32, -123456789);
        EXPECT_EQ(ZTStreamReadInt64(r, i64), 0);
        EXPECT_EQ(i64, -5);
        EXPECT_EQ(ZTStreamReadUInt32(r, u32), 0);
        EXPECT_EQ(u32, 0xDEADBEEFu);
        EXPECT_EQ(ZTStreamReadUInt64(r, u64), 0);
        EXPECT_EQ(u64, 0xFEDCBA9876543210ULL);
        EXPECT_EQ(ZTStreamReadByte(r, b), 0);
        EXPECT_EQ(b, 0xFF);
        // The 27 bytes are used up, so this read fails, and b must change from 0xFF to 0.
        EXPECT_EQ(ZTStreamReadByte(r, b), ZTErr::SQL_BLSTRUCT);
        EXPECT_EQ(b, 0);
    }
}

TEST(ZTStreamRead, ShortValuesAreZeroedWithFormatOrReaderError) {
    struct Case {
        const char *name;
        int32_t error; // reader's error after its bytes, 0 for a plain end
        int32_t expect;
    } cases[] = {
        {"end of data", 0, ZTErr::SQL_BLSTRUCT},
        {"reader error", 0x7000A, 0x7000A},
    };
    for (const Case &c : cases) {
        // One byte arrives where two are needed. The last argument is the number of bytes before
        // the error; npos means that the data simply ends. If the reader has an error of its own,
        // that number is returned in place of SQL_BLSTRUCT.
        DripReader r16("\x01", 10, c.error, c.error ? 1 : std::string::npos);
        // Starts at 7 so that the 0 checked below can only come from the failed read.
        uint16_t u16 = 7;
        EXPECT_EQ(ZTStreamReadUInt16(r16, u16), c.expect) << c.name;
        EXPECT_EQ(u16, 0);

        DripReader r32("\x01\x02\x03", 10, c.error, c.error ? 3 : std::string::npos);
        int32_t i32 = 7;
        EXPECT_EQ(ZTStreamReadInt32(r32, i32), c.expect) << c.name;
        EXPECT_EQ(i32, 0);

        DripReader r64("\x01\x02\x03\x04\x05", 10, c.error, c.error ? 5 : std::string::npos);
        int64_t i64 = 7;
        EXPECT_EQ(ZTStreamReadInt64(r64, i64), c.expect) << c.name;
        EXPECT_EQ(i64, 0);
    }
}

// The literals are split after the length because a hex escape takes in as many hex digits as
// follow, and A, B and C are such digits. A zero among the characters is reported as ALLOCERR
// although the announced three bytes are present, while an announced 5 with only two bytes
// following is SQL_BLSTRUCT.
TEST(ZTStreamReadString, Cases) {
    struct Case {
        const char *name;
        std::string bytes;
        int32_t expect;
        const char *text;
    } cases[] = {
        {"ABC",
         std::string("\x00\x03"
                     "ABC",
                     5),
         0, "ABC"},
        {"empty", std::string("\x00\x00", 2), 0, ""},
        {"invalid length", "\xFF\xFF", ZTErr::SQL_BLSTRUCT, ""},
        {"cut short",
         std::string("\x00\x05"
                     "AB",
                     4),
         ZTErr::SQL_BLSTRUCT, ""},
        {"length cut", "\x00", ZTErr::SQL_BLSTRUCT, ""},
        {"zero inside",
         std::string("\x00\x03"
                     "A\0C",
                     5),
         ZTErr::ALLOCERR, ""},
        {"huge length, few bytes",
         "\xFF\x00"
         "abc",
         ZTErr::SQL_BLSTRUCT, ""},
    };
    for (const Case &c : cases) {
        // Step 1 splits even the two length bytes across reads; the outcome must be the same as
        // with large pieces.
        for (int step : {1, 1000}) {
            DripReader r(c.bytes, step);
            // The earlier text must be gone after success and failure alike.
            ZTString text("previous");
            EXPECT_EQ(ZTStreamReadString(r, text), c.expect) << c.name;
            EXPECT_STREQ(text.GetText(), c.text) << c.name;
        }
    }
}

TEST(ZTStreamReadString, LongTextsRoundTrip) {
    // 255 is the last length that fits into the low byte (00 FF) and 256 the first that needs the
    // high one (01 00). The largest size is the string's own maximum.
    for (size_t n : {size_t(254), size_t(255), size_t(256), size_t(1000), size_t(ZTStringMaxLength)}) {
        std::string text(n, 'x');
        for (size_t i = 0; i < n; ++i)
            text[i] = static_cast<char>('a' + i % 26);
        ZTBuffer buffer;
        ZTBufferWriter w(buffer);
        ASSERT_EQ(ZTStreamWriteString(w, ZTString(text.c_str())), 0);
        // The two extra bytes are the stored length; no terminator is written.
        ASSERT_EQ(buffer.GetSize(), static_cast<int32_t>(n + 2));
        ZTBufferReader r(buffer);
        ZTString back;
        EXPECT_EQ(ZTStreamReadString(r, back), 0) << n;
        EXPECT_EQ(std::string(back.GetText(), back.GetLength()), text) << n;
    }
    // A stored length the 8-bit string cannot hold leaves it short: insufficient memory.
    std::string tooLong = std::string("\xFF\xFE", 2) + std::string(0xFFFE, 'q');
    // The length 0xFFFE is 65534, one below the value rejected as invalid above, and that many
    // bytes do follow. The failure therefore comes from the string, not from the data.
    DripReader r(tooLong, 30000);
    ZTString text;
    EXPECT_EQ(ZTStreamReadString(r, text), ZTErr::ALLOCERR);
    EXPECT_TRUE(text.IsEmpty());
}

} // namespace zt_stream_helpers_test

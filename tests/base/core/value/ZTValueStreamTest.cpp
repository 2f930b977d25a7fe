#include "base/core/value/ZTValueStream.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTStreamHelpers.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "base/core/value/ZTStruct.h"
#include "tests/base/core/stream/TestStreams.h"
#include "tests/base/core/value/ZTTagStreamTestUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_value_stream_test {

using streamtest::DripReader;
using streamtest::RecordingWriter;
using tagtest::Bytes;
using tagtest::BytesReader;
using tagtest::Hex;

constexpr int32_t kBad = ZTErr::SQL_BLSTRUCT;

TEST(ZTValueStream, NumbersTravelAsTheirText) {
    for (const char *text : {"123.45", "-7", "0", ""}) {
        ZTNumber n;
        ASSERT_EQ(n.SetText(ZTString(text)), 0) << text;
        RecordingWriter out;
        ASSERT_EQ(ZTStreamWriteNumber(out, n), 0);
        const std::string stored = n.GetText().GetText();
        EXPECT_EQ(out.bytes.substr(2), stored);
        EXPECT_EQ(static_cast<uint8_t>(out.bytes[1]), stored.size());

        ZTNumber back;
        BytesReader in(out.bytes);
        EXPECT_EQ(ZTStreamReadNumber(in, back), 0) << text;
        EXPECT_STREQ(back.GetText().GetText(), n.GetText().GetText()) << text;
    }
    // A cut text clears the number back to its new state.
    ZTNumber n;
    ASSERT_EQ(n.SetText(ZTString("9.5")), 0);
    BytesReader cut(Bytes("00 04 31 32"));
    EXPECT_EQ(ZTStreamReadNumber(cut, n), kBad);
    EXPECT_TRUE(n.IsEmpty());
    EXPECT_EQ(n.GetPrecision(), 0);
    EXPECT_EQ(n.GetScale(), -1);
}

TEST(ZTValueStream, DoublesTravelAsNumberText) {
    struct Case {
        double value;
        const char *hex;
    } cases[] = {
        {1.5, "00 03 31 2E 35"},
        {-2.0, "00 02 2D 32"},
        {0.0, "00 01 30"},
    };
    for (const Case &c : cases) {
        RecordingWriter out;
        ASSERT_EQ(ZTStreamWriteDouble(out, c.value), 0);
        EXPECT_EQ(Hex(out.bytes), c.hex) << c.value;
        BytesReader in(out.bytes);
        double back = 99;
        EXPECT_EQ(ZTStreamReadDouble(in, back), 0);
        EXPECT_EQ(back, c.value);
    }
    BytesReader cut(Bytes("00 03 31 2E"));
    double v = 99;
    EXPECT_EQ(ZTStreamReadDouble(cut, v), kBad);
    EXPECT_EQ(v, 0.0);
}

TEST(ZTValueStream, DatesTravelAsDayNumberAndSeconds) {
    struct Case {
        int32_t days;
        uint32_t seconds;
        const char *hex;
    } cases[] = {
        {0, 0, "00 00 00 00 00 00 00 00"},
        {365, 1, "00 00 01 6D 00 00 00 01"},
        {-1, 86399, "FF FF FF FF 00 01 51 7F"},
        {45000, 43200, "00 00 AF C8 00 00 A8 C0"},
    };
    for (const Case &c : cases) {
        ZTDatum d;
        ASSERT_EQ(d.SetDayNumber(c.days, c.seconds), 0);
        RecordingWriter out;
        ASSERT_EQ(ZTStreamWriteDatum(out, d), 0);
        EXPECT_EQ(Hex(out.bytes), c.hex);
        ZTDatum back;
        BytesReader in(out.bytes);
        EXPECT_EQ(ZTStreamReadDatum(in, back), 0);
        EXPECT_EQ(back.GetDayNumber(), c.days);
        EXPECT_EQ(back.GetTime(), c.seconds);
    }
    struct Bad {
        const char *name;
        const char *hex;
        int32_t result;
    } bad[] = {
        {"cut after the day number", "00 00 01 6D", kBad},
        {"cut inside the seconds", "00 00 01 6D 00 00", kBad},
        {"a day's worth of seconds", "00 00 01 6D 00 01 51 80", ZTErr::DAT_INVAL},
    };
    for (const Bad &b : bad) {
        ZTDatum d;
        d.SetNow();
        BytesReader in(Bytes(b.hex));
        EXPECT_EQ(ZTStreamReadDatum(in, d), b.result) << b.name;
        EXPECT_TRUE(d.IsNullDateTime()) << b.name;
    }
}

TEST(ZTValueStream, BlobsTravelAsLengthAndBytes) {
    ZTBinary binary;
    ASSERT_EQ(binary.SetData("xyz", 3), 0);
    ZTStruct record;
    BytesReader recordBytes(Bytes("10 01 05"));
    ASSERT_EQ(record.Read(recordBytes), 0);

    RecordingWriter out;
    ASSERT_EQ(ZTStreamWriteBlob(out, binary), 0);
    ASSERT_EQ(ZTStreamWriteBlob(out, record), 0);
    ZTBinary empty;
    ASSERT_EQ(ZTStreamWriteBlob(out, empty), 0);
    ASSERT_EQ(ZTStreamWriteInt32(out, 77), 0);
    EXPECT_EQ(Hex(out.bytes), "00 00 00 03 78 79 7A 00 00 00 05 10 01 05 6F FF 00 00 00 00 00 00 00 4D");

    DripReader in(out.bytes, 3);
    ZTBinary b;
    ZTStruct s;
    ZTBinary e;
    ASSERT_EQ(e.SetData("old", 3), 0);
    EXPECT_EQ(ZTStreamReadBlob(in, b), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(b.GetData()), b.GetSize()), "xyz");
    EXPECT_EQ(ZTStreamReadBlob(in, s), 0);
    ASSERT_EQ(s.GetMemberCount(), 1);
    EXPECT_EQ(s.GetMember(0)->value.byteValue, 5);
    EXPECT_EQ(ZTStreamReadBlob(in, e), 0);
    EXPECT_TRUE(e.IsEmpty());
    int32_t after = 0;
    EXPECT_EQ(ZTStreamReadInt32(in, after), 0);
    EXPECT_EQ(after, 77);
}

TEST(ZTValueStream, BlobBytesLeftOverOrMissing) {
    {
        // The structure ends before its length does; the rest belongs to it and is skipped.
        BytesReader in(Bytes("00 00 00 07 10 01 05 6F FF AA BB 00 00 00 4D"));
        ZTStruct s;
        EXPECT_EQ(ZTStreamReadBlob(in, s), 0);
        EXPECT_EQ(s.GetMemberCount(), 1);
        int32_t after = 0;
        EXPECT_EQ(ZTStreamReadInt32(in, after), 0);
        EXPECT_EQ(after, 77);
    }
    struct Case {
        const char *name;
        const char *hex;
    } cases[] = {
        {"length cut", "00 00 00"},
        {"bytes missing", "00 00 00 09 78 79"},
        {"huge length", "FF FF FF FF 78 79"},
    };
    for (const Case &c : cases) {
        BytesReader in(Bytes(c.hex));
        ZTBinary b;
        ASSERT_EQ(b.SetData("old", 3), 0);
        EXPECT_EQ(ZTStreamReadBlob(in, b), kBad) << c.name;
        EXPECT_TRUE(b.IsEmpty()) << c.name;
    }
    DripReader failing(Bytes("00 00 00 09 78 79"), 2, 0x70009, 5);
    ZTBinary b;
    EXPECT_EQ(ZTStreamReadBlob(failing, b), 0x70009);
    EXPECT_TRUE(b.IsEmpty());
}

TEST(ZTValueStream, WriterErrorsPassThrough) {
    RecordingWriter failing(0x70007, 0);
    ZTBinary b;
    ASSERT_EQ(b.SetData("x", 1), 0);
    EXPECT_EQ(ZTStreamWriteBlob(failing, b), 0x70007);
    EXPECT_EQ(ZTStreamWriteDatum(failing, ZTDatum()), 0x70007);
    EXPECT_EQ(ZTStreamWriteDouble(failing, 1.0), 0x70007);
    EXPECT_EQ(ZTStreamWriteNumber(failing, ZTNumber()), 0x70007);
    RecordingWriter second(0x70007, 1);
    EXPECT_EQ(ZTStreamWriteBlob(second, b), 0x70007);
    EXPECT_EQ(second.calls.size(), 2u);
}

} // namespace zt_value_stream_test

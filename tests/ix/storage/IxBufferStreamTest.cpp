// The typed values of a record, byte for byte: every writer slot against fixed bytes, every
// reader slot back from them, and what a reader leaves behind when the bytes run out.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxBufferReader.h"
#include "ix/storage/IxBufferWriter.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace ix_buffer_stream_test {

using testsupport::S;
using testsupport::U;
using testsupport::W;

std::string Hex(const ZTBuffer &buffer) {
    std::string out;
    char byte[4];
    for (int32_t i = 0; i < buffer.GetSize(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

ZTBuffer Bytes(const std::vector<uint8_t> &bytes) {
    ZTBuffer buffer;
    if (!bytes.empty()) {
        EXPECT_EQ(0, buffer.SetData(bytes.data(), static_cast<int32_t>(bytes.size())));
    }
    return buffer;
}

// Writes through a fresh writer and answers the bytes.
std::string Written(const std::function<int32_t(IxWriter &)> &write) {
    ZTBuffer buffer;
    ZTBufferWriter bytes(buffer);
    IxBufferWriter writer(bytes);
    EXPECT_EQ(0, write(writer));
    return Hex(buffer);
}

ZTDatum Datum(int year, int month, int day, int hour, int minute, int second) {
    ZTDatum datum;
    EXPECT_EQ(0, datum.SetFromTm(year - 1900, month - 1, day, hour, minute, second));
    return datum;
}

ZTBinary Binary(const std::vector<uint8_t> &bytes) {
    ZTBinary binary;
    EXPECT_EQ(0, binary.SetData(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return binary;
}

// One value per case: how it is written, the bytes expected, and how reading them back is
// checked (the check gets the reader on exactly those bytes).
struct Case {
    const char *name;
    std::function<int32_t(IxWriter &)> write;
    const char *hex;
    std::function<void(IxReader &)> readBack;
};

std::vector<Case> Cases() {
    return {
        {"byte", [](IxWriter &w) { return w.WriteByte(0xA5); }, "A5",
         [](IxReader &r) {
             uint8_t v = 0;
             EXPECT_EQ(0, r.ReadByte(v));
             EXPECT_EQ(0xA5, v);
         }},
        {"char", [](IxWriter &w) { return w.WriteChar('x'); }, "78",
         [](IxReader &r) {
             char v = 0;
             EXPECT_EQ(0, r.ReadChar(v));
             EXPECT_EQ('x', v);
         }},
        {"short 1", [](IxWriter &w) { return w.WriteShort(1); }, "00 01",
         [](IxReader &r) {
             int16_t v = 0;
             EXPECT_EQ(0, r.ReadShort(v));
             EXPECT_EQ(1, v);
         }},
        {"short -2", [](IxWriter &w) { return w.WriteShort(-2); }, "FF FE",
         [](IxReader &r) {
             int16_t v = 0;
             EXPECT_EQ(0, r.ReadShort(v));
             EXPECT_EQ(-2, v);
         }},
        {"ushort", [](IxWriter &w) { return w.WriteUShort(0xABCD); }, "AB CD",
         [](IxReader &r) {
             uint16_t v = 0;
             EXPECT_EQ(0, r.ReadUShort(v));
             EXPECT_EQ(0xABCD, v);
         }},
        {"int -2", [](IxWriter &w) { return w.WriteInt(-2); }, "FF FF FF FE",
         [](IxReader &r) {
             int32_t v = 0;
             EXPECT_EQ(0, r.ReadInt(v));
             EXPECT_EQ(-2, v);
         }},
        {"uint", [](IxWriter &w) { return w.WriteUInt(0x01020304u); }, "01 02 03 04",
         [](IxReader &r) {
             uint32_t v = 0;
             EXPECT_EQ(0, r.ReadUInt(v));
             EXPECT_EQ(0x01020304u, v);
         }},
        {"int64", [](IxWriter &w) { return w.WriteInt64(-0x0102030405060708LL); }, "FE FD FC FB FA F9 F8 F8",
         [](IxReader &r) {
             int64_t v = 0;
             EXPECT_EQ(0, r.ReadInt64(v));
             EXPECT_EQ(-0x0102030405060708LL, v);
         }},
        {"uint64", [](IxWriter &w) { return w.WriteUInt64(0x8000000000000001ULL); }, "80 00 00 00 00 00 00 01",
         [](IxReader &r) {
             uint64_t v = 0;
             EXPECT_EQ(0, r.ReadUInt64(v));
             EXPECT_EQ(0x8000000000000001ULL, v);
         }},
        {"double 1.5", [](IxWriter &w) { return w.WriteDouble(1.5); }, "00 03 31 2E 35",
         [](IxReader &r) {
             double v = 0;
             EXPECT_EQ(0, r.ReadDouble(v));
             EXPECT_EQ(1.5, v);
         }},
        {"double 100", [](IxWriter &w) { return w.WriteDouble(100.0); }, "00 03 31 30 30",
         [](IxReader &r) {
             double v = 0;
             EXPECT_EQ(0, r.ReadDouble(v));
             EXPECT_EQ(100.0, v);
         }},
        {"double 3.0", [](IxWriter &w) { return w.WriteDouble(3.0); }, "00 01 33",
         [](IxReader &r) {
             double v = 0;
             EXPECT_EQ(0, r.ReadDouble(v));
             EXPECT_EQ(3.0, v);
         }},
        {"double 12.5", [](IxWriter &w) { return w.WriteDouble(12.5); }, "00 04 31 32 2E 35",
         [](IxReader &r) {
             double v = 0;
             EXPECT_EQ(0, r.ReadDouble(v));
             EXPECT_EQ(12.5, v);
         }},
        {"double -0.25", [](IxWriter &w) { return w.WriteDouble(-0.25); }, "00 05 2D 30 2E 32 35",
         [](IxReader &r) {
             double v = 0;
             EXPECT_EQ(0, r.ReadDouble(v));
             EXPECT_EQ(-0.25, v);
         }},
        {"double -0.0", [](IxWriter &w) { return w.WriteDouble(-0.0); }, "00 01 30",
         [](IxReader &r) {
             double v = 1;
             EXPECT_EQ(0, r.ReadDouble(v));
             EXPECT_EQ(0.0, v);
         }},
        // Nothing below a millionth survives.
        {"double 1e-7", [](IxWriter &w) { return w.WriteDouble(0.0000001); }, "00 01 30",
         [](IxReader &r) {
             double v = 1;
             EXPECT_EQ(0, r.ReadDouble(v));
             EXPECT_EQ(0.0, v);
         }},
        {"double rounded", [](IxWriter &w) { return w.WriteDouble(2.0000005); }, "00 08 32 2E 30 30 30 30 30 31",
         [](IxReader &r) {
             double v = 0;
             EXPECT_EQ(0, r.ReadDouble(v));
             EXPECT_EQ(2.000001, v);
         }},
        {"number",
         [](IxWriter &w) {
             ZTNumber n;
             EXPECT_EQ(0, n.SetTextA("-1234.50"));
             return w.WriteNumber(n);
         },
         "00 07 2D 31 32 33 34 2E 35",
         [](IxReader &r) {
             ZTNumber n;
             EXPECT_EQ(0, r.ReadNumber(n));
             EXPECT_EQ("-1234.5", S(n.GetText()));
         }},
        {"string abc", [](IxWriter &w) { return w.WriteString(ZTString("abc")); }, "00 03 61 62 63",
         [](IxReader &r) {
             ZTString v("old");
             EXPECT_EQ(0, r.ReadString(v));
             EXPECT_EQ("abc", S(v));
         }},
        {"string empty", [](IxWriter &w) { return w.WriteString(ZTString()); }, "00 00",
         [](IxReader &r) {
             ZTString v("old");
             EXPECT_EQ(0, r.ReadString(v));
             EXPECT_EQ("", S(v));
         }},
        {"wstring Ab", [](IxWriter &w) { return w.WriteWString(W(u"Ab")); }, "00 00 00 02 00 41 00 62",
         [](IxReader &r) {
             ZTWString v = W(u"old");
             EXPECT_EQ(0, r.ReadWString(v));
             EXPECT_EQ(u"Ab", U(v));
         }},
        {"wstring beyond Latin", [](IxWriter &w) { return w.WriteWString(W(u"\u20AC\u00E4")); },
         "00 00 00 02 20 AC 00 E4",
         [](IxReader &r) {
             ZTWString v;
             EXPECT_EQ(0, r.ReadWString(v));
             EXPECT_EQ(u"\u20AC\u00E4", U(v));
         }},
        {"wstring empty", [](IxWriter &w) { return w.WriteWString(ZTWString()); }, "00 00 00 00",
         [](IxReader &r) {
             ZTWString v = W(u"old");
             EXPECT_EQ(0, r.ReadWString(v));
             EXPECT_EQ(u"", U(v));
         }},
        {"datum", [](IxWriter &w) { return w.WriteDatum(Datum(1900, 1, 2, 0, 1, 0)); }, "00 00 00 01 00 00 00 3C",
         [](IxReader &r) {
             ZTDatum v;
             EXPECT_EQ(0, r.ReadDatum(v));
             EXPECT_EQ(0, v.Compare(Datum(1900, 1, 2, 0, 1, 0)));
         }},
        {"datum null", [](IxWriter &w) { return w.WriteDatum(ZTDatum()); }, "00 00 00 00 00 00 00 00",
         [](IxReader &r) {
             ZTDatum v = Datum(2001, 5, 6, 7, 8, 9);
             EXPECT_EQ(0, r.ReadDatum(v));
             EXPECT_TRUE(v.IsNullDateTime());
         }},
        // 2024-02-29 is day 45349; 13:45:07 is 49507 seconds.
        {"datum leap day", [](IxWriter &w) { return w.WriteDatum(Datum(2024, 2, 29, 13, 45, 7)); },
         "00 00 B1 25 00 00 C1 63",
         [](IxReader &r) {
             ZTDatum v;
             EXPECT_EQ(0, r.ReadDatum(v));
             EXPECT_EQ(0, v.Compare(Datum(2024, 2, 29, 13, 45, 7)));
         }},
        {"blob",
         [](IxWriter &w) {
             ZTBinary b = Binary({1, 2, 3});
             return w.WriteBlob(b);
         },
         "00 00 00 03 01 02 03",
         [](IxReader &r) {
             ZTBinary b;
             EXPECT_EQ(0, r.ReadBlob(b));
             ASSERT_EQ(3u, b.GetSize());
             EXPECT_EQ(3, b.GetData()[2]);
         }},
        {"blob empty",
         [](IxWriter &w) {
             ZTBinary b;
             return w.WriteBlob(b);
         },
         "00 00 00 00",
         [](IxReader &r) {
             ZTBinary b = Binary({9});
             EXPECT_EQ(0, r.ReadBlob(b));
             EXPECT_TRUE(b.IsEmpty());
         }},
        {"handle", [](IxWriter &w) { return w.WriteUIDRef(IxUIDRef(0x1234, 0x80000001LL)); },
         "00 00 00 00 80 00 00 01 00 00 00 00 00 00 12 34",
         [](IxReader &r) {
             IxUIDRef v;
             EXPECT_EQ(0, r.ReadUIDRef(v));
             EXPECT_EQ(IxUIDRef(0x1234, 0x80000001LL), v);
         }},
        // A database word with its top bit set keeps every bit (sign extension to 64 bits).
        {"handle high word", [](IxWriter &w) { return w.WriteUIDRef(IxUIDRef(~uintptr_t{0} - 1, -3)); },
         "FF FF FF FF FF FF FF FD FF FF FF FF FF FF FF FE",
         [](IxReader &r) {
             IxUIDRef v;
             EXPECT_EQ(0, r.ReadUIDRef(v));
             EXPECT_EQ(~uintptr_t{0} - 1, v.GetDatabase());
             EXPECT_EQ(-3, v.GetId());
         }},
        // The spare and extra words stay out of the record; reading starts from a cleared handle.
        {"handle spare and extra words", [](IxWriter &w) { return w.WriteUIDRef(IxUIDRef(0x1234, 7, 5, 9)); },
         "00 00 00 00 00 00 00 05 00 00 00 00 00 00 12 34",
         [](IxReader &r) {
             IxUIDRef v(0x99, 3, 42, 4);
             EXPECT_EQ(0, r.ReadUIDRef(v));
             EXPECT_EQ(IxUIDRef(0x1234, 0, 5, 0), v);
             EXPECT_EQ(0u, v.GetSpare());
         }},
    };
}

TEST(IxBufferStream, EveryValueIsWrittenInItsFixedBytesAndReadBackFromThem) {
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.hex, Written(c.write));

        // Read from the expected bytes, not from what was written, then the reader must be at
        // the end: the value took exactly its bytes.
        std::vector<uint8_t> bytes;
        for (const char *p = c.hex; *p;) {
            bytes.push_back(static_cast<uint8_t>(std::strtoul(p, nullptr, 16)));
            p += *(p + 2) ? 3 : 2;
        }
        const ZTBuffer buffer = Bytes(bytes);
        ZTBufferReader source(buffer);
        IxBufferReader reader(source);
        c.readBack(reader);
        EXPECT_EQ(static_cast<int32_t>(bytes.size()), source.GetPosition());
    }
}

TEST(IxBufferStream, ValuesFollowEachOtherWithoutTagsOrPadding) {
    const std::string hex = Written([](IxWriter &w) {
        ZTBinary blob = Binary({0xEE, 0xFF});
        int32_t rc = w.WriteByte(7);
        rc = rc ? rc : w.WriteBlob(blob);
        rc = rc ? rc : w.WriteString(ZTString("z"));
        return rc ? rc : w.WriteInt(1);
    });
    EXPECT_EQ("07 00 00 00 02 EE FF 00 01 7A 00 00 00 01", hex);

    // The blob reads only its announced bytes, so the members behind it stay in place.
    const ZTBuffer buffer = Bytes({0x07, 0, 0, 0, 2, 0xEE, 0xFF, 0, 1, 0x7A, 0, 0, 0, 1});
    ZTBufferReader source(buffer);
    IxBufferReader reader(source);
    uint8_t byte = 0;
    ZTBinary blob;
    ZTString text;
    int32_t last = 0;
    EXPECT_EQ(0, reader.ReadByte(byte));
    EXPECT_EQ(0, reader.ReadBlob(blob));
    EXPECT_EQ(0, reader.ReadString(text));
    EXPECT_EQ(0, reader.ReadInt(last));
    EXPECT_EQ(2u, blob.GetSize());
    EXPECT_EQ("z", S(text));
    EXPECT_EQ(1, last);
}

// Every reader slot on bytes that end too early: 0x70035 and the zero value of the target,
// whatever it held before.
TEST(IxBufferStream, AValueCutShortGivesTheStructureErrorAndItsZeroValue) {
    struct Short {
        const char *name;
        std::vector<uint8_t> bytes;
        std::function<int32_t(IxReader &)> readAndCheckCleared;
    };
    const std::vector<Short> cases = {
        {"byte",
         {},
         [](IxReader &r) {
             uint8_t v = 9;
             const int32_t rc = r.ReadByte(v);
             EXPECT_EQ(0, v);
             return rc;
         }},
        {"short",
         {0x12},
         [](IxReader &r) {
             int16_t v = 9;
             const int32_t rc = r.ReadShort(v);
             EXPECT_EQ(0, v);
             return rc;
         }},
        {"int",
         {1, 2, 3},
         [](IxReader &r) {
             int32_t v = 9;
             const int32_t rc = r.ReadInt(v);
             EXPECT_EQ(0, v);
             return rc;
         }},
        {"uint64",
         {1, 2, 3, 4, 5, 6, 7},
         [](IxReader &r) {
             uint64_t v = 9;
             const int32_t rc = r.ReadUInt64(v);
             EXPECT_EQ(0u, v);
             return rc;
         }},
        {"double",
         {0, 3, '1', '.'},
         [](IxReader &r) {
             double v = 9;
             const int32_t rc = r.ReadDouble(v);
             EXPECT_EQ(0.0, v);
             return rc;
         }},
        {"number",
         {0, 2, '1'},
         [](IxReader &r) {
             ZTNumber v;
             EXPECT_EQ(0, v.SetPrecisionScale(5, 2));
             EXPECT_EQ(0, v.SetTextA("1.5"));
             const int32_t rc = r.ReadNumber(v);
             EXPECT_TRUE(v.IsEmpty());
             EXPECT_EQ(0, v.GetPrecision());
             EXPECT_EQ(-1, v.GetScale());
             return rc;
         }},
        {"string",
         {0, 4, 'a', 'b', 'c'},
         [](IxReader &r) {
             ZTString v("old");
             const int32_t rc = r.ReadString(v);
             EXPECT_EQ("", S(v));
             return rc;
         }},
        {"datum",
         {0, 0, 0, 1, 0, 0},
         [](IxReader &r) {
             ZTDatum v = Datum(2001, 5, 6, 7, 8, 9);
             const int32_t rc = r.ReadDatum(v);
             EXPECT_TRUE(v.IsNullDateTime());
             return rc;
         }},
        {"blob length",
         {0, 0},
         [](IxReader &r) {
             ZTBinary v = Binary({1, 2});
             const int32_t rc = r.ReadBlob(v);
             EXPECT_TRUE(v.IsEmpty());
             return rc;
         }},
        // The id arrives whole, the database word does not: the handle stays null.
        {"handle",
         {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0},
         [](IxReader &r) {
             IxUIDRef v(0x99, 42);
             const int32_t rc = r.ReadUIDRef(v);
             EXPECT_TRUE(v.IsNull());
             return rc;
         }},
    };
    for (const Short &c : cases) {
        SCOPED_TRACE(c.name);
        const ZTBuffer buffer = Bytes(c.bytes);
        ZTBufferReader source(buffer);
        IxBufferReader reader(source);
        EXPECT_EQ(ZTErr::SQL_BLSTRUCT, c.readAndCheckCleared(reader));
    }
}

TEST(IxBufferStream, StringLengthsTheReaderRefuses) {
    // 65535 is never written.
    {
        const ZTBuffer buffer = Bytes({0xFF, 0xFF, 'a'});
        ZTBufferReader source(buffer);
        IxBufferReader reader(source);
        ZTString v("old");
        EXPECT_EQ(ZTErr::SQL_BLSTRUCT, reader.ReadString(v));
        EXPECT_EQ("", S(v));
    }
    // A length beyond what a string can hold: it cannot grow that far.
    {
        std::vector<uint8_t> bytes = {0xFF, 0xF8};
        bytes.resize(2 + 0xFFF8, 'x');
        const ZTBuffer buffer = Bytes(bytes);
        ZTBufferReader source(buffer);
        IxBufferReader reader(source);
        ZTString v("old");
        EXPECT_EQ(ZTErr::ALLOCERR, reader.ReadString(v));
        EXPECT_TRUE(v.IsEmpty());
    }
    // A long string arrives whole across the pieces it is read in.
    {
        std::vector<uint8_t> bytes = {0x03, 0x00};
        for (int i = 0; i < 0x300; ++i)
            bytes.push_back(static_cast<uint8_t>('a' + i % 26));
        const ZTBuffer buffer = Bytes(bytes);
        ZTBufferReader source(buffer);
        IxBufferReader reader(source);
        ZTString v;
        EXPECT_EQ(0, reader.ReadString(v));
        ASSERT_EQ(0x300, v.GetLength());
        EXPECT_EQ('a' + 0x2FF % 26, v.GetText()[0x2FF]);
    }
}

TEST(IxBufferStream, AWideStringCutShortKeepsTheUnitsReadSoFar) {
    const ZTBuffer buffer = Bytes({0, 0, 0, 3, 0, 'A', 0, 'b', 0});
    ZTBufferReader source(buffer);
    IxBufferReader reader(source);
    ZTWString v;
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, reader.ReadWString(v));
    EXPECT_EQ(u"Ab", U(v));

    // An implausible count fails when the bytes run out, without reserving for all of it.
    const ZTBuffer huge = Bytes({0x7F, 0xFF, 0xFF, 0xFF, 0, 'A'});
    ZTBufferReader hugeSource(huge);
    IxBufferReader hugeReader(hugeSource);
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, hugeReader.ReadWString(v));
    EXPECT_EQ(u"A", U(v));
}

TEST(IxBufferStream, NumbersAreParsedUnderTheTargetsPrecisionAndScale) {
    // A malformed text is the number format error; a double made from it is 0.
    {
        const ZTBuffer buffer = Bytes({0, 3, '1', 'x', '2'});
        ZTBufferReader source(buffer);
        IxBufferReader reader(source);
        ZTNumber n;
        EXPECT_EQ(ZTErr::NUM_TYPMIS, reader.ReadNumber(n));
    }
    {
        const ZTBuffer buffer = Bytes({0, 3, '1', 'x', '2'});
        ZTBufferReader source(buffer);
        IxBufferReader reader(source);
        double d = 5;
        EXPECT_EQ(ZTErr::NUM_TYPMIS, reader.ReadDouble(d));
        EXPECT_EQ(0.0, d);
    }
    // The target's scale rounds what was stored with more digits.
    {
        const ZTBuffer buffer = Bytes({0, 6, '1', '2', '.', '3', '4', '5'});
        ZTBufferReader source(buffer);
        IxBufferReader reader(source);
        ZTNumber n;
        EXPECT_EQ(0, n.SetPrecisionScale(6, 1));
        EXPECT_EQ(0, reader.ReadNumber(n));
        EXPECT_EQ(6, n.GetPrecision());
        EXPECT_EQ(1, n.GetScale());
        EXPECT_EQ("12.3", S(n.GetText()));
    }
}

// A blob whose own form is one byte, whatever length was written in front of it.
class OneByteBlob : public ZTBlob {
public:
    int32_t Clear() override {
        value = 0;
        return 0;
    }
    int32_t Read(ZTReader &reader) override {
        const int32_t byte = reader.ReadByte();
        if (byte < 0)
            return ZTErr::SQL_BLSTRUCT;
        value = byte;
        return 0;
    }
    int32_t Write(ZTWriter &writer) override { return writer.WriteByte(static_cast<uint8_t>(value)); }
    int32_t value = 0;
};

TEST(IxBufferStream, ABlobThatReadsLessThanItsLengthLeavesTheNextValueInPlace) {
    const ZTBuffer buffer = Bytes({0, 0, 0, 3, 0x41, 0x42, 0x43, 0, 0, 0, 9});
    ZTBufferReader source(buffer);
    IxBufferReader reader(source);
    OneByteBlob blob;
    int32_t next = 0;
    EXPECT_EQ(0, reader.ReadBlob(blob));
    EXPECT_EQ(0x41, blob.value);
    EXPECT_EQ(0, reader.ReadInt(next));
    EXPECT_EQ(9, next);

    // The remainder the blob left is still part of the record: cut short, it is an error.
    const ZTBuffer cut = Bytes({0, 0, 0, 3, 0x41, 0x42});
    ZTBufferReader cutSource(cut);
    IxBufferReader cutReader(cutSource);
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, cutReader.ReadBlob(blob));
}

TEST(IxBufferStream, ADateTheCalendarRefusesIsTheNullDate) {
    // A day of 86,400 seconds or more is no time of day.
    const ZTBuffer buffer = Bytes({0, 0, 0, 1, 0, 1, 0x51, 0x80});
    ZTBufferReader source(buffer);
    IxBufferReader reader(source);
    ZTDatum v = Datum(2001, 5, 6, 7, 8, 9);
    EXPECT_NE(0, reader.ReadDatum(v));
    EXPECT_TRUE(v.IsNull());
}

// A stream that fails with an error of its own.
class FailingReader : public ZTReader {
public:
    int16_t Read(void *, int16_t) override {
        m_status = 0x70077;
        return -1;
    }
};

class FailingWriter : public ZTWriter {
public:
    int32_t Write(const void *, uint16_t) override { return 0x70019; }
};

TEST(IxBufferStream, TheStreamsOwnErrorsPassThrough) {
    FailingReader source;
    IxBufferReader reader(source);
    int32_t v = 9;
    EXPECT_EQ(0x70077, reader.ReadInt(v));
    EXPECT_EQ(0, v);
    ZTString s("old");
    EXPECT_EQ(0x70077, reader.ReadString(s));
    EXPECT_EQ("", S(s));

    FailingWriter sink;
    IxBufferWriter writer(sink);
    EXPECT_FALSE(writer.WasWritten());
    EXPECT_EQ(0x70019, writer.WriteWString(W(u"ab")));
    // Set before the write, whether it succeeded or not.
    EXPECT_TRUE(writer.WasWritten());
    writer.ClearWritten();
    EXPECT_FALSE(writer.WasWritten());
    EXPECT_EQ(0x70019, writer.WriteUIDRef(IxUIDRef(1, 2)));
    EXPECT_TRUE(writer.WasWritten());
}

TEST(IxBufferStream, EveryWriterSlotMarksTheWriterAsWritten) {
    const std::vector<std::function<int32_t(IxWriter &)>> slots = {
        [](IxWriter &w) { return w.WriteByte(0); },
        [](IxWriter &w) { return w.WriteChar(0); },
        [](IxWriter &w) { return w.WriteShort(0); },
        [](IxWriter &w) { return w.WriteUShort(0); },
        [](IxWriter &w) { return w.WriteInt(0); },
        [](IxWriter &w) { return w.WriteUInt(0); },
        [](IxWriter &w) { return w.WriteInt64(0); },
        [](IxWriter &w) { return w.WriteUInt64(0); },
        [](IxWriter &w) { return w.WriteDouble(0); },
        [](IxWriter &w) { return w.WriteNumber(ZTNumber()); },
        [](IxWriter &w) { return w.WriteString(ZTString()); },
        [](IxWriter &w) { return w.WriteWString(ZTWString()); },
        [](IxWriter &w) { return w.WriteDatum(ZTDatum()); },
        [](IxWriter &w) {
            ZTBinary b;
            return w.WriteBlob(b);
        },
        [](IxWriter &w) { return w.WriteUIDRef(IxUIDRef()); },
    };
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ZTBuffer buffer;
        ZTBufferWriter bytes(buffer);
        IxBufferWriter writer(bytes);
        EXPECT_EQ(0, slots[i](writer));
        EXPECT_TRUE(writer.WasWritten());
    }
}

} // namespace ix_buffer_stream_test

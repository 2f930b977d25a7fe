/*
 * Checks the binary form in which values pass through a stream into a block of bytes in memory,
 * and how reading behaves when those bytes run short. A test makes the byte block first and puts a
 * write or read stream over it; the stream works at the block's own position, so the block has to
 * be rewound between filling and reading. Tables of cases drive two of the suites, one comparing
 * the exact bytes written, the other the item counts accepted or refused. The remaining tests
 * cover the round trip, strings cut short, and seeking and truncating without a stream.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "tests/support/HostDriver.h"

namespace HostStreamsTest {

// Rewinds first, since a writer leaves the position at the end, then reads single bytes until a
// read delivers none. The position is at the end again afterwards.
std::vector<uint8_t> AllBytes(IXferBytes &bytes) {
    std::vector<uint8_t> out;
    EXPECT_EQ(bytes.Seek(0, IXferBytes::kSeekFromStart), 0);
    uint8_t b;
    while (bytes.Read(&b, 1) == 1)
        out.push_back(b);
    return out;
}

// One row of the table: a value to write and the exact bytes expected. The writer is a plain
// function pointer, so its lambda cannot capture anything and has to hold its value itself.
struct Written {
    const char *what;
    void (*write)(IPMStream &);
    std::vector<uint8_t> bytes;
};

class StreamBytes : public ::testing::TestWithParam<Written> {};

// The stored form is fixed whatever the machine: big-endian, no padding.
TEST_P(StreamBytes, AreBigEndianAndExact) {
    testsupport::HostDriver host;
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    // The stream gets a bare pointer to the bytes. Being declared after them, it is destroyed
    // before them.
    InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite(bytes.get()));
    GetParam().write(*out);
    EXPECT_EQ(out->GetStreamState(), IXferBytes::kStreamStateGood);
    // The row's text goes into the message because this suite's instantiation names no cases, and
    // GoogleTest then just numbers them.
    EXPECT_EQ(AllBytes(*bytes), GetParam().bytes) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(HostStreams, StreamBytes,
                         ::testing::Values(Written{"byte",
                                                   [](IPMStream &s) {
                                                       // The same Xfer calls fill their argument when
                                                       // reading, so they take a reference to a variable
                                                       // and a literal would not do.
                                                       uint8_t v = 0xA5;
                                                       s.XferByte(v);
                                                   },
                                                   {0xA5}},
                                           Written{"int16",
                                                   [](IPMStream &s) {
                                                       // In two's complement -2 is 0xFFFE, so the high byte
                                                       // 0xFF comes first.
                                                       int16_t v = -2;
                                                       s.XferInt16(v);
                                                   },
                                                   {0xFF, 0xFE}},
                                           Written{"int32",
                                                   [](IPMStream &s) {
                                                       int32_t v = 0x01020304;
                                                       s.XferInt32(v);
                                                   },
                                                   {1, 2, 3, 4}},
                                           Written{"int64",
                                                   [](IPMStream &s) {
                                                       int64_t v = 0x0102030405060708;
                                                       s.XferInt64(v);
                                                   },
                                                   {1, 2, 3, 4, 5, 6, 7, 8}},
                                           Written{"real",
                                                   [](IPMStream &s) {
                                                       // 1.5 is binary 1.1 with exponent 0: the sign bit 0
                                                       // and the biased exponent 0x3FF, then a fraction
                                                       // with just its top bit set, give 0x3FF8 and six
                                                       // zero bytes.
                                                       double v = 1.5;
                                                       s.XferReal(v);
                                                   },
                                                   {0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
                                           Written{"bool",
                                                   [](IPMStream &s) {
                                                       bool t = true, f = false;
                                                       s.XferBool(t);
                                                       s.XferBool(f);
                                                   },
                                                   {1, 0}},
                                           Written{"uid",
                                                   [](IPMStream &s) {
                                                       UID v = 0xAD043;
                                                       s.XferReference(v);
                                                   },
                                                   {0, 0x0A, 0xD0, 0x43}},
                                           Written{"string",
                                                   [](IPMStream &s) {
                                                       // The leading count is of UTF-16 units, not
                                                       // characters: the three characters make four units,
                                                       // as U+1F600 becomes the surrogate pair D83D DE00.
                                                       PMString v(u"A\u00e9\U0001F600");
                                                       s.XferString(v);
                                                   },
                                                   {0, 0, 0, 4, 0, 0x41, 0, 0xE9, 0xD8, 0x3D, 0xDE, 0x00}}));

// The bytes carry no type marks, so the reads have to come in the same order as the writes;
// swapping two of different widths would shift everything after them.
TEST(HostStreams, EveryValueReadsBackAsWritten) {
    testsupport::HostDriver host;
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    {
        // The inner block ends the writer before the bytes are rewound and read.
        InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite(bytes.get()));
        // These values show up lost signs and widths: 200 does not fit a signed byte, INT64_MIN
        // has only its top bit set, and -0.1 would change if it passed through a float.
        uint8_t b = 200;
        int16_t s = -30000;
        int32_t i = -123456789;
        int64_t l = INT64_MIN;
        double r = -0.1;
        bool t = true;
        PMString text(u"Zeile\u2028zwei");
        UID uid = 0xFFFFFFFF;
        out->XferByte(b);
        out->XferInt16(s);
        out->XferInt32(i);
        out->XferInt64(l);
        out->XferReal(r);
        out->XferBool(t);
        out->XferString(text);
        out->XferReference(uid);
        EXPECT_TRUE(out->IsWriting());
    }
    // Without this the reader would start behind the last value written.
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.get()));
    EXPECT_TRUE(in->IsReading());
    // The starting values differ from the written ones, so a read that leaves its variable alone
    // is noticed.
    uint8_t b = 0;
    int16_t s = 0;
    int32_t i = 0;
    int64_t l = 0;
    double r = 0;
    bool t = false;
    PMString text;
    UID uid = 0;
    in->XferByte(b);
    in->XferInt16(s);
    in->XferInt32(i);
    in->XferInt64(l);
    in->XferReal(r);
    in->XferBool(t);
    in->XferString(text);
    in->XferReference(uid);
    EXPECT_EQ(b, 200);
    EXPECT_EQ(s, -30000);
    EXPECT_EQ(i, -123456789);
    EXPECT_EQ(l, INT64_MIN);
    EXPECT_EQ(r, -0.1);
    EXPECT_TRUE(t);
    EXPECT_EQ(text.GetUTF16(), u"Zeile\u2028zwei");
    EXPECT_EQ(uid, 0xFFFFFFFFu);
    EXPECT_EQ(in->GetStreamState(), IXferBytes::kStreamStateGood);
}

TEST(HostStreams, ReadingPastTheEndGivesZeroAndEndOfStream) {
    testsupport::HostDriver host;
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    // Nine units need 18 bytes, but only two follow the count.
    const uint8_t some[] = {0, 0, 0, 9, 0, 0x41}; // a string of 9 units with one present
    bytes->Write(some, sizeof some);
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.get()));
    // Starts out filled, so that an empty result proves the failed read cleared it.
    PMString text(u"old");
    in->XferString(text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(in->GetStreamState(), IXferBytes::kStreamStateEOF);
    int32_t after = 7;
    in->XferInt32(after);
    EXPECT_EQ(after, 0) << "a failed stream reads zero";
}

TEST(HostStreams, SeekStaysInsideTheBytes) {
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    const uint8_t four[] = {1, 2, 3, 4};
    bytes->Write(four, 4);
    // Seek returns the new position: one before the end of four bytes is 3, and one back from
    // there is 2.
    EXPECT_EQ(bytes->Seek(-1, IXferBytes::kSeekFromEnd), 3);
    EXPECT_EQ(bytes->Seek(-1, IXferBytes::kSeekFromCurrent), 2);
    // A target beyond the length is refused with -1.
    EXPECT_EQ(bytes->Seek(5, IXferBytes::kSeekFromStart), -1);
    bytes->Seek(2, IXferBytes::kSeekFromStart);
    // Cuts the block at the current position, so the seek to 2 just before decides that two bytes
    // stay.
    bytes->SetEndOfStream();
    EXPECT_EQ(AllBytes(*bytes), (std::vector<uint8_t>{1, 2}));
}

struct CountCase {
    const char *what;
    std::vector<uint8_t> bytes; // the count, then what follows it
    // The bytes one item takes at least: a count fits when count times this is no more than what
    // is left after the count itself.
    int32_t bytesEach;
    int32_t most;
    int32_t expected; // the count read; 0 with the stream failed when it did not fit
};

class StreamCount : public ::testing::TestWithParam<CountCase> {};

// A damaged count must fail the stream before anything is sized from it.
TEST_P(StreamCount, FitsTheBytesLeftOrFailsTheStream) {
    testsupport::HostDriver host;
    const CountCase &c = GetParam();
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    bytes->Write(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.get()));
    // No row expects -7, so a count left untouched fails the comparison.
    int32_t count = -7;
    in->XferCount(count, c.bytesEach, c.most);
    EXPECT_EQ(count, c.expected) << c.what;
    // An expected 0 stands for a refusal here, so a row whose data really holds a count of zero
    // would be checked as a failure.
    if (c.expected > 0) {
        EXPECT_EQ(in->GetStreamState(), IXferBytes::kStreamStateGood) << c.what;
        return;
    }
    EXPECT_NE(in->GetStreamState(), IXferBytes::kStreamStateGood) << c.what;
    // Nothing after a refused count is read.
    int32_t next = 5;
    in->XferInt32(next);
    EXPECT_EQ(next, 0) << c.what;
}

// With 4 bytes an item, the 8 bytes left hold 2 items but not 3, which need 12. 0x7A7A7A7A times 6
// exceeds 32 bits, so that row also catches a product that wraps round. The row with a limit of 1
// has bytes enough for its 2 items and is refused by the limit alone.
INSTANTIATE_TEST_SUITE_P(
    HostStreams, StreamCount,
    ::testing::Values(CountCase{"exactly what follows", {0, 0, 0, 2, 1, 2, 3, 4, 5, 6, 7, 8}, 4, INT32_MAX, 2},
                      CountCase{"one item more than follows", {0, 0, 0, 3, 1, 2, 3, 4, 5, 6, 7, 8}, 4, INT32_MAX, 0},
                      CountCase{"the graphic layers' damaged count", {0x7A, 0x7A, 0x7A, 0x7A, 0, 0}, 6, INT32_MAX, 0},
                      CountCase{"below zero", {0xFF, 0xFF, 0xFF, 0xFE, 1, 2, 3, 4}, 1, INT32_MAX, 0},
                      CountCase{"above the most the data may hold", {0, 0, 0, 2, 1, 2}, 1, 1, 0},
                      CountCase{"cut off inside the count", {0, 0}, 1, INT32_MAX, 0}),
    [](const auto &info) {
        // GoogleTest allows no spaces or punctuation in a case name and needs each name to be
        // unique, so "below zero" becomes "belowzero". Two texts that differ only in the dropped
        // characters would clash.
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

TEST(HostStreams, AStringLongerThanTheBytesLeftFailsTheStreamAndReadsEmpty) {
    testsupport::HostDriver host;
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    // The count asks for about two thousand million units while two follow, "A" and "B". Those two
    // are not handed over as a partial string.
    const uint8_t raw[] = {0x7A, 0x7A, 0x7A, 0x7A, 0, 0x41, 0, 0x42};
    bytes->Write(raw, sizeof raw);
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.get()));
    PMString text(u"old");
    in->XferString(text);
    EXPECT_EQ(text.GetUTF16(), u"");
    EXPECT_EQ(in->GetStreamState(), IXferBytes::kStreamStateEOF);
}

} // namespace HostStreamsTest

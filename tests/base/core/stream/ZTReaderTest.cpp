/*
 * Checks readers over raw memory, a string, a buffer and a limited part of another reader. Read
 * returns the number of bytes delivered, and GetStatus gives 0 while reading may go on, 1 at the
 * end, or an error number. The readers differ in when the status turns 1, and the buffer reader
 * returns 0 at its end where the others return -1, so each test pins these steps one read at a
 * time.
 */
#include "base/core/stream/ZTReader.h"

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/StringReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/_SubReader.h"
#include "base/core/string/ZTString.h"
#include "tests/base/core/stream/TestStreams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zt_reader_test {

using streamtest::DripReader;

TEST(PtrReader, ShortReadReportsEndAtOnce) {
    const char data[] = "0123456789";
    PtrReader r(data, 10);
    ASSERT_EQ(r.Open(), 0);
    char out[16] = {};
    // Asking for 16 bytes with 10 left reveals the end in this same call, so the status is 1
    // before any read has returned -1.
    EXPECT_EQ(r.Read(out, 16), 10);
    EXPECT_EQ(std::string(out, 10), "0123456789");
    EXPECT_EQ(r.GetStatus(), 1);
    EXPECT_EQ(r.Read(out, 16), -1);
    EXPECT_EQ(r.GetStatus(), 1);

    // An exact read is not yet the end; Open rewinds; Init re-points.
    r.Open();
    EXPECT_EQ(r.Read(out, 10), 10);
    EXPECT_EQ(r.GetStatus(), 0);
    EXPECT_EQ(r.Read(out, 1), -1);
    EXPECT_EQ(r.GetStatus(), 1);
    r.Init("ab", 2);
    r.Open();
    EXPECT_EQ(r.Read(out, 1), 1);
    EXPECT_EQ(out[0], 'a');
    // The position counts from the new start: 1, not 11.
    EXPECT_EQ(r.GetPosition(), 1u);
}

TEST(StringReader, ReadsCharactersAndReportsEnd) {
    ZTString text("hello");
    StringReader r(text);
    r.Open();
    char out[8] = {};
    EXPECT_EQ(r.Read(out, 3), 3);
    EXPECT_EQ(r.GetStatus(), 0);
    EXPECT_EQ(r.Read(out, 8), 2); // reaches the length: status 1 already
    EXPECT_EQ(std::string(out, 2), "lo");
    EXPECT_EQ(r.GetStatus(), 1);
    EXPECT_EQ(r.Read(out, 8), -1);
    // Open takes back both the position and the end status here, unlike the buffer reader below.
    r.Open();
    EXPECT_EQ(r.GetStatus(), 0);
    EXPECT_EQ(r.ReadByte(), 'h');
}

TEST(ZTBufferReader, ReadsBufferAndKeepsStatusOnOpen) {
    ZTBuffer buffer;
    ASSERT_EQ(buffer.SetData("abcdef", 6), 0);
    ZTBufferReader r(buffer);
    char out[8] = {};
    EXPECT_EQ(r.Read(out, 4), 4);
    // A short read does not reveal the end for this reader. Status 1 comes with the next read,
    // which delivers 0 bytes.
    EXPECT_EQ(r.Read(out, 4), 2);
    EXPECT_EQ(std::string(out, 2), "ef");
    EXPECT_EQ(r.GetStatus(), 0);
    EXPECT_EQ(r.Read(out, 4), 0);
    EXPECT_EQ(r.GetStatus(), 1);
    r.Open();
    EXPECT_EQ(r.GetPosition(), 0);
    // Open rewinds the position but leaves the old status, and yet the next read delivers six
    // bytes. A loop over this reader must go by the result of Read, not by a status left from
    // before.
    EXPECT_EQ(r.GetStatus(), 1);
    EXPECT_EQ(r.Read(out, 6), 6);

    ZTBufferReader none;
    // A reader without a buffer may answer 0 or -1 here; what is fixed is the status of 1.
    EXPECT_LE(none.Read(out, 4), 0);
    EXPECT_EQ(none.GetStatus(), 1);
}

TEST(SubReader, StopsAtItsLimitAndLeavesInnerBehindIt) {
    struct Case {
        int step; // bytes the inner reader delivers per call
        int ask;
    } cases[] = {{100, 16}, {1, 16}, {2, 1}, {100, 3}};
    for (const Case &c : cases) {
        DripReader inner("ABCDEFGH", c.step);
        _SubReader sub(inner, 3);
        std::string got;
        char out[16];
        // Declared outside the loop so that the value that ended it can be checked: it must be -1,
        // not 0.
        int16_t n;
        while ((n = sub.Read(out, static_cast<int16_t>(c.ask))) > 0)
            got.append(out, static_cast<size_t>(n));
        EXPECT_EQ(got, "ABC") << c.step << "/" << c.ask;
        EXPECT_EQ(n, -1);
        EXPECT_EQ(sub.GetStatus(), 1);
        EXPECT_EQ(sub.GetConsumed(), 3u);
        // Exactly three of the eight bytes have left the inner reader, even when 16 were asked
        // for. Whoever reads inner next continues at "D".
        EXPECT_EQ(inner.Position(), 3u);
        // Reaching the limit must not close the inner reader, which still has data for its user.
        EXPECT_EQ(inner.closes, 0);
    }
}

TEST(SubReader, PassesInnerEndAndErrors) {
    DripReader shortInner("AB", 10);
    _SubReader sub(shortInner, 5);
    char out[8];
    // The limit of 5 is larger than the two bytes available, so the end comes from the inner
    // reader and not from the limit.
    EXPECT_EQ(sub.Read(out, 5), 2);
    EXPECT_EQ(sub.Read(out, 5), -1);
    EXPECT_EQ(sub.GetStatus(), 1);

    // This reader delivers two bytes and then fails with 0x7000A. The bytes come through first;
    // the next read returns -1, and the status is the inner error instead of 1.
    DripReader failing("ABCDEF", 10, 0x7000A, 2);
    _SubReader sub2(failing, 5);
    EXPECT_EQ(sub2.Read(out, 5), 2);
    EXPECT_EQ(sub2.Read(out, 5), -1);
    EXPECT_EQ(sub2.GetStatus(), 0x7000A);
}

// ReadByte of every reader: 255 for the byte 0xFF, -1 only when nothing was delivered.
TEST(ZTReader, ReadByteOfEveryReader) {
    // The count of 3 passed along with this array keeps the zero byte in the middle. Static
    // storage lets the lambdas below use these objects without a capture, as well as keeping them
    // alive for the readers.
    static const char bytes[] = "\xff\x00\x7f";
    static ZTString text("\xff\x7f");
    static ZTBuffer buffer;
    ASSERT_EQ(buffer.SetData(bytes, 3), 0);
    // Holds three bytes while the _SubReader case stops at two, so the -1 expected there comes
    // from the limit, not from the end of this reader.
    static DripReader drip(std::string(bytes, 3), 1);

    struct Case {
        const char *name;
        std::function<std::unique_ptr<ZTReader>()> make;
        std::vector<int32_t> expect;
    } cases[] = {
        {"PtrReader", [] { return std::make_unique<PtrReader>(bytes, 3); }, {255, 0, 127}},
        {"StringReader", [] { return std::make_unique<StringReader>(text); }, {255, 127}},
        {"ZTBufferReader", [] { return std::make_unique<ZTBufferReader>(buffer); }, {255, 0, 127}},
        {"_SubReader", [] { return std::make_unique<_SubReader>(drip, 2); }, {255, 0}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<ZTReader> r = c.make();
        r->Open();
        for (int32_t want : c.expect)
            EXPECT_EQ(r->ReadByte(), want) << c.name;
        EXPECT_EQ(r->ReadByte(), -1) << c.name;
        EXPECT_EQ(r->GetStatus(), 1) << c.name;
    }
}

} // namespace zt_reader_test

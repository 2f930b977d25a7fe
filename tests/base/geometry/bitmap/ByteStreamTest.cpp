/*
 * Exercises a byte stream over a read-only memory block, a writable memory block and a C file, and
 * an array that keeps copies of byte blocks. The tests read the stream's public position after
 * seeks, skips, reads, searches and writes, because where a call leaves the position matters as
 * much as its return value. Reads may come back short, while a memory write that does not fit is
 * refused whole. The array test checks that a failed copy leaves the entries as they were.
 */
#include "base/geometry/bitmap/ByteStream.h"

#include "HeaderTestSupport.h"
#include "base/geometry/bitmap/MemBlockArr.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace byte_stream_test {

using namespace hdrtest;

TEST(ByteStreamTest, MemorySeekSkipAndReadStayInsideTheBlock) {
    const uint8_t block[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ByteStream s(block, 10);

    // Seeking to the length itself returns false but still moves to the end, unlike a negative
    // target, which leaves the position alone.
    EXPECT_FALSE(s.Seek(10));
    EXPECT_EQ(s.position, 10);
    uint8_t buf[4] = {};
    EXPECT_EQ(s.ReadBytes(buf, 4), 0);

    EXPECT_FALSE(s.Seek(-1));
    EXPECT_EQ(s.position, 10);

    EXPECT_TRUE(s.Seek(5));
    EXPECT_FALSE(s.Skip(-20));
    EXPECT_EQ(s.position, 5);
    EXPECT_TRUE(s.Skip(0));
    EXPECT_TRUE(s.Skip(3));
    EXPECT_EQ(s.position, 8);
    EXPECT_EQ(s.ReadBytes(buf, 4), 2);
    EXPECT_EQ(buf[0], 8);
    EXPECT_EQ(buf[1], 9);
    EXPECT_EQ(s.position, 10);
    EXPECT_EQ(s.ReadBytes(buf, -3), 0);

    // A skip that would overflow the position fails and leaves it.
    s.position = 0x7FFFFFF0;
    // 0x7FFFFFF0 + 0x20 is above the largest int32_t, 0x7FFFFFFF.
    EXPECT_FALSE(s.Skip(0x20));
    EXPECT_EQ(s.position, 0x7FFFFFF0);
}

TEST(ByteStreamTest, FindTextDoesNotRetryTheByteThatBrokeAMatch) {
    struct Case {
        const char *bytes;
        const char *pattern;
        bool found;
        int32_t position; // after the search
    };
    // In "8B8BIM" the second '8' breaks the match begun at offset 0 and is used up, so the search
    // goes on at 'B' and runs to the end, 6. A hit leaves the position just after the pattern.
    const Case cases[] = {
        {"xx8BIMyy", "8BIM", true, 6},
        {"88BIM", "8BIM", false, 5}, // the second '8' breaks the match and is not a new start
        {"8B8BIM", "8BIM", false, 6},
        {"%%Creator: me", "%%Creator: ", true, 11},
        {"%%%Creator: me", "%%Creator: ", false, 14},
        {"", "x", false, 0},
    };
    for (const Case &c : cases) {
        ByteStream s(c.bytes, static_cast<int32_t>(std::strlen(c.bytes)));
        EXPECT_EQ(s.FindText(c.pattern), c.found) << c.bytes;
        EXPECT_EQ(s.position, c.position) << c.bytes;
    }
}

TEST(ByteStreamTest, MemoryWritesStopAtTheCapacity) {
    uint8_t block[4] = {};
    ByteStream s(static_cast<void *>(block), 4);
    EXPECT_TRUE(s.WriteBytes("abc", 3));
    EXPECT_FALSE(s.WriteBytes("de", 2));
    EXPECT_EQ(s.position, 3);
    EXPECT_TRUE(s.WriteBytes("x", 0));
    EXPECT_FALSE(s.WriteBytes("x", -1));
    EXPECT_TRUE(s.WriteByte('d'));
    EXPECT_EQ(std::memcmp(block, "abcd", 4), 0);
    EXPECT_FALSE(s.WriteByte('e'));

    // A block given for reading only is never written.
    const uint8_t readOnly[4] = {};
    ByteStream r(readOnly, 4);
    EXPECT_FALSE(r.WriteBytes("a", 1));
}

TEST(ByteStreamTest, FileStreamReadsWritesAndTellsWhatIsLeft) {
    std::FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ByteStream w(f);
    EXPECT_TRUE(w.WriteBytes("0123456789", 10));
    EXPECT_EQ(w.position, 10);
    // C requires a flush or a reposition between writing to a FILE and reading from it.
    std::fflush(f);

    ByteStream s(f);
    EXPECT_TRUE(s.Seek(4));
    EXPECT_EQ(s.Remaining(), 6);
    char buf[8] = {};
    EXPECT_EQ(s.ReadBytes(buf, 8), 6);
    EXPECT_EQ(std::string(buf, 6), "456789");
    EXPECT_EQ(s.position, 10);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_TRUE(s.Seek(0));
    EXPECT_TRUE(s.FindText("78"));
    EXPECT_EQ(s.position, 9);
    EXPECT_FALSE(s.Skip(-10));
    EXPECT_EQ(s.position, 9);
    std::fclose(f);
}

TEST(ByteStreamTest, MemBlockArrOwnsCopiesAndReportsExhaustedMemory) {
    MemBlockArr blocks;
    EXPECT_EQ(blocks.AddCopy("abc", 3), 0);
    // An empty block still takes an entry: three entries, 3 + 0 + 2 = 5 bytes.
    EXPECT_EQ(blocks.AddCopy("", 0), 0);
    EXPECT_EQ(blocks.AddCopy("de", 2), 0);
    EXPECT_EQ(blocks.GetCount(), 3);
    EXPECT_EQ(blocks.GetTotalLength(), 5);
    EXPECT_EQ(std::memcmp(blocks.GetAt(2)->bytes, "de", 2), 0);
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(blocks.AddCopy("xyz", 3), 0x70019);
    }
    EXPECT_EQ(blocks.GetCount(), 3);
    blocks.SetSize(0);
    EXPECT_EQ(blocks.GetCount(), 0);
}

} // namespace byte_stream_test

/*
 * Checks writers that store into memory or a buffer, writers that only count or compute a
 * checksum, and CopyFrom, which moves a whole reader into a writer. Write returns 0 or an error
 * number, and Open starts a writer again at position, count or checksum 0. RecordingWriter keeps
 * the bytes and the size of each call, which shows how CopyFrom cuts its blocks and where it
 * stops.
 */
#include "base/core/stream/ZTWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrWriter.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/stream/ZTCheckSumWriter.h"
#include "base/core/stream/ZTCrc32.h"
#include "base/core/stream/ZTLenWriter.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/stream/TestStreams.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace zt_writer_test {

using streamtest::DripReader;
using streamtest::Pattern;
using streamtest::RecordingWriter;

TEST(ZTWriterCopyFrom, CopiesTheWholeReaderAndClosesIt) {
    struct Case {
        size_t size;
        // The most the reader delivers per call. No write may exceed 16384 bytes, so 40000 bytes
        // take at least three: 16384 + 16384 + 7232.
        int step;
    } cases[] = {{0, 100}, {5, 1}, {40000, 16384}, {40000, 3000}};
    for (const Case &c : cases) {
        std::string data = Pattern(c.size);
        DripReader reader(data, c.step);
        RecordingWriter writer;
        EXPECT_EQ(writer.CopyFrom(reader), 0) << c.size;
        EXPECT_EQ(writer.bytes, data);
        EXPECT_EQ(reader.closes, 1);
        for (uint16_t n : writer.calls)
            EXPECT_LE(n, 16384);
        // An empty reader must not lead to a write of 0 bytes.
        if (c.size == 0) {
            EXPECT_TRUE(writer.calls.empty());
        }
    }
}

TEST(ZTWriterCopyFrom, PassesErrorsAndStillClosesTheReader) {
    {
        // The reader fails after 30 of 100 bytes. Those 30 have already reached the writer and
        // stay there; nothing is taken back.
        DripReader reader(Pattern(100), 10, 0x7000A, 30);
        RecordingWriter writer;
        EXPECT_EQ(writer.CopyFrom(reader), 0x7000A);
        EXPECT_EQ(writer.bytes, Pattern(30));
        EXPECT_EQ(reader.closes, 1);
    }
    {
        DripReader reader(Pattern(100), 10);
        RecordingWriter writer(0x70007, 2);
        EXPECT_EQ(writer.CopyFrom(reader), 0x70007);
        EXPECT_EQ(writer.calls.size(), 3u); // stops at the failing write
        EXPECT_EQ(reader.closes, 1);
    }
    {
        DripReader reader(Pattern(100), 10);
        RecordingWriter writer;
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(writer.CopyFrom(reader), ZTErr::ALLOCERR);
        // The copy needs memory before its first read, so a failed allocation has taken no bytes
        // from the reader.
        EXPECT_EQ(reader.reads, 0);
    }
}

TEST(PtrWriter, LimitRecordsNeededSizeAndWritesNothing) {
    char block[8] = {};
    PtrWriter w(block, 4);
    w.Open();
    EXPECT_EQ(w.GetNeeded(), 4u);
    // The whole request is refused, not cut to the four bytes that fit. Needed becomes 0 + 6 = 6,
    // while the written count stays 0, so the smaller writes below still start at the front of the
    // block.
    EXPECT_EQ(w.Write("abcdef", 6), ZTErr::ALLOCERR);
    EXPECT_EQ(w.GetNeeded(), 6u);
    EXPECT_EQ(w.GetWritten(), 0u);
    EXPECT_EQ(block[0], 0);

    EXPECT_EQ(w.Write("abc", 3), 0);
    EXPECT_EQ(w.WriteByte('d'), 0);
    EXPECT_EQ(w.WriteByte('e'), ZTErr::ALLOCERR);
    // 4 written + 1 asked for = 5. The value falls from 6, so it describes the latest refused
    // write, not the largest one.
    EXPECT_EQ(w.GetNeeded(), 5u);
    EXPECT_EQ(std::string(block, 4), "abcd");

    // The caller enlarges the block and writes again from the start.
    char bigger[8] = {};
    // The restart has to bring the count back to 0: with the four bytes from before, 4 + 6 would
    // not fit into 8.
    w.Open();
    w.Init(bigger, 8);
    EXPECT_EQ(w.Write("abcdef", 6), 0);
    EXPECT_EQ(std::string(bigger, 6), "abcdef");

    // Limit 0: no bound.
    std::string wide(40000, '\0');
    // With the check switched off, the caller must provide enough room; wide has exactly the 2 *
    // 20000 bytes written below.
    PtrWriter unbounded(wide.data(), 0);
    std::string data = Pattern(20000);
    EXPECT_EQ(unbounded.Write(data.data(), 20000), 0);
    EXPECT_EQ(unbounded.Write(data.data(), 20000), 0);
    EXPECT_EQ(unbounded.GetWritten(), 40000u);
    EXPECT_EQ(wide, data + data);
}

TEST(ZTBufferWriter, WritesAtItsPositionAndRestartsOnOpen) {
    ZTBuffer buffer;
    ASSERT_EQ(buffer.SetData("0123456789", 10), 0);
    ZTBufferWriter w(buffer);
    EXPECT_EQ(w.Open(), 0);
    EXPECT_EQ(w.Write("ab", 2), 0);
    EXPECT_EQ(w.WriteByte('c'), 0);
    EXPECT_EQ(w.GetPosition(), 3);
    // Each write sets the buffer's size to the position behind it.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer.GetData()), buffer.GetSize()), "abc");

    // The second handle makes the next write split the block: the writer's buffer becomes "X",
    // while this one keeps "abc".
    ZTBuffer shared(buffer);
    w.Open();
    EXPECT_EQ(w.Write("X", 1), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(shared.GetData()), shared.GetSize()), "abc");

    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(w.Write("yz", 2), ZTErr::ALLOCERR);
    }
    // A failed write does not move the position, so the same bytes can be written again from
    // there.
    EXPECT_EQ(w.GetPosition(), 1);

    ZTBufferWriter none;
    // Without a buffer the bytes are dropped and success is returned.
    EXPECT_EQ(none.Write("a", 1), 0);
}

TEST(ZTLenWriter, CountsEveryKindOfWrite) {
    ZTLenWriter w;
    w.Open();
    w.Write("abc", 3);
    w.WriteByte('x');
    w.WriteString(ZTString("hello"));
    // 3 + 1 + 5: WriteString adds just the characters, without the two-byte length that
    // ZTStreamWriteString puts in front.
    EXPECT_EQ(w.GetCount(), 9u);
    w.Open();
    EXPECT_EQ(w.GetCount(), 0u);
}

// The third argument is the checksum so far, 0 at the start. Feeding "1234" and then "56789" must
// therefore give the same value as the nine digits at once.
TEST(ZTCrc32, KnownValuesAndChaining) {
    EXPECT_EQ(ZTCrc32("123456789", 9, 0), 0xCBF43926u);
    EXPECT_EQ(ZTCrc32("", 0, 0), 0u);

    ZTCheckSumWriter w;
    w.Open();
    w.Write("1234", 4);
    w.Write("56789", 5);
    EXPECT_EQ(w.GetChecksum(), 0xCBF43926u);
    w.Open();
    EXPECT_EQ(w.GetChecksum(), 0u);
    w.WriteString(ZTString("123456789"));
    EXPECT_EQ(w.GetChecksum(), 0xCBF43926u);

    // Mirrors the given number of low bits: bit 0 of 8 becomes bit 7, which is 0x80.
    EXPECT_EQ(ZTReflectBits(0x01, 8), 0x80u);
    EXPECT_EQ(ZTReflectBits(0x04C11DB7u, 32), 0xEDB88320u);
}

TEST(ZTCrc32, MatchesZlib) {
    const uint32_t *ours = ZTCrc32Table();
    const z_crc_t *theirs = get_crc_table();
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(ours[i], theirs[i]) << i;

    std::string data = Pattern(70000);
    // Split 0 starts with an empty piece, which must leave the checksum at 0, and split 69999
    // leaves a single byte for the second call.
    for (size_t split : {size_t(0), size_t(1), size_t(4096), size_t(69999)}) {
        uint32_t chained = ZTCrc32(data.data(), split, 0);
        chained = ZTCrc32(data.data() + split, data.size() - split, chained);
        uLong expect = crc32(0, reinterpret_cast<const Bytef *>(data.data()), static_cast<uInt>(data.size()));
        EXPECT_EQ(chained, expect) << split;
    }
}

} // namespace zt_writer_test

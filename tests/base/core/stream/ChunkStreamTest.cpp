/*
 * Checks the two streams that work on a ChunkList. The writer gathers bytes in a pending block and
 * hands the block to the list, as an owned chunk, when it is full or on Close. The reader delivers
 * the bytes from a start offset up to a limit, across chunk borders, and reports the end with -1
 * and status 1. The tests vary the sizes of writes, chunks and reads, compare everything with a
 * plain string, and finally copy a list through both streams.
 */
#include "base/core/stream/ChunkList.h"
#include "base/core/stream/ChunkReader.h"
#include "base/core/stream/ChunkWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace chunk_stream_test {

std::string Pattern(size_t n) {
    std::string s(n, '\0');
    // The term i / 251 shifts the sequence a little further every 251 bytes, so it does not simply
    // repeat after 256: byte 0 is 0, but byte 256 is 1793 & 0xFF = 1. A block that lands in the
    // wrong place therefore shows.
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

std::vector<int32_t> ChunkSizes(const ChunkList &list) {
    std::vector<int32_t> sizes;
    for (int32_t i = 0; i < list.GetChunkCount(); ++i) {
        const void *data = nullptr;
        sizes.push_back(list.GetChunk(i, data));
    }
    return sizes;
}

std::string Contents(const ChunkList &list) {
    std::string out;
    for (int32_t i = 0; i < list.GetChunkCount(); ++i) {
        const void *data = nullptr;
        const int32_t size = list.GetChunk(i, data);
        out.append(static_cast<const char *>(data), static_cast<size_t>(size));
    }
    return out;
}

// Writes text in pieces of the given sizes; 1 goes through WriteByte.
void WritePieces(ChunkWriter &writer, const std::string &text, const std::vector<size_t> &pieces) {
    // Write takes a 16-bit length, so a piece can be at most 65535 bytes; the pieces must add up
    // to no more than the text.
    size_t offset = 0;
    for (size_t piece : pieces) {
        if (piece == 1)
            ASSERT_EQ(0, writer.WriteByte(static_cast<uint8_t>(text[offset])));
        else
            ASSERT_EQ(0, writer.Write(text.data() + offset, static_cast<uint16_t>(piece)));
        offset += piece;
    }
}

TEST(ChunkWriter, CutsIntoBlocksOfAtLeast16K) {
    struct Case {
        const char *name;
        std::vector<size_t> pieces;
        std::vector<int32_t> chunks;
    };
    // A new block holds 16384 bytes, or the rest of the current write if that is more. After {10,
    // 20000} the first block takes 10 + 16374 bytes and the second the remaining 3626. In the
    // mixed case 1 + 16383 bytes fill the second block, and the 49152 bytes left of the 65535 get
    // one block of their own.
    std::vector<Case> cases = {
        {"one large write", {40000}, {40000}},
        {"exactly one block", {16384}, {16384}},
        {"small then large", {10, 20000}, {16384, 3626}},
        {"many mid-size writes", std::vector<size_t>(50, 1000), {16384, 16384, 16384, 848}},
        {"single bytes", std::vector<size_t>(40000, 1), {16384, 16384, 7232}},
        {"bytes and writes mixed", {1, 1, 16382, 1, 65535}, {16384, 16384, 49152}},
        {"nothing", {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        size_t total = 0;
        for (size_t p : c.pieces)
            total += p;
        const std::string text = Pattern(total);

        ChunkList list;
        ChunkWriter writer(&list);
        ASSERT_EQ(0, writer.Open());
        WritePieces(writer, text, c.pieces);
        EXPECT_EQ(0, writer.Close());
        EXPECT_EQ(c.chunks, ChunkSizes(list));
        EXPECT_EQ(text, Contents(list));
        for (int32_t i = 0; i < list.GetChunkCount(); ++i)
            EXPECT_TRUE(list.IsChunkOwned(i));

        // A second Close adds nothing.
        EXPECT_EQ(0, writer.Close());
        // A writer that kept its pending block after Close would hand the same block over twice,
        // and the list would then free it twice.
        EXPECT_EQ(c.chunks, ChunkSizes(list));
    }
}

TEST(ChunkWriter, AbortOpenAndDestructorDropThePendingBlock) {
    const std::string text = Pattern(20000);
    ChunkList list;
    {
        // The inner scope ends the writer's life before the last check, so that its destructor is
        // covered too.
        ChunkWriter writer(&list);
        // 20000 bytes exceed 16384, so they get a block of exactly that size, which is full at
        // once and goes to the list. The 100 bytes after it start a new pending block.
        ASSERT_EQ(0, writer.Write(text.data(), 20000));
        ASSERT_EQ(0, writer.Write(text.data(), 100));
        // The first block is full and already in the list; the pending rest is dropped.
        EXPECT_EQ(0, writer.Abort());
        EXPECT_EQ(0, writer.Close());
        EXPECT_EQ(std::vector<int32_t>({20000}), ChunkSizes(list));

        ASSERT_EQ(0, writer.Write(text.data(), 5));
        // Open starts afresh and drops the 5 pending bytes just as Abort does, so the Close after
        // it has nothing to add.
        EXPECT_EQ(0, writer.Open());
        EXPECT_EQ(0, writer.Close());
        EXPECT_EQ(std::vector<int32_t>({20000}), ChunkSizes(list));

        // Left pending at destruction: freed, not added.
        ASSERT_EQ(0, writer.Write(text.data(), 7));
    }
    EXPECT_EQ(std::vector<int32_t>({20000}), ChunkSizes(list));
}

TEST(ChunkWriter, SetListRedirectsLaterOutput) {
    ChunkList first, second;
    ChunkWriter writer(&first);
    ASSERT_EQ(0, writer.Write("one", 3));
    // The pending block goes to whichever list is set when it is handed over, so Close has to come
    // before SetList for "one" to reach the first list.
    ASSERT_EQ(0, writer.Close());
    EXPECT_EQ(0, writer.SetList(&second));
    ASSERT_EQ(0, writer.Write("two", 3));
    ASSERT_EQ(0, writer.Close());
    EXPECT_EQ("one", Contents(first));
    EXPECT_EQ("two", Contents(second));
}

TEST(ChunkWriter, FailuresReturnTheErrorAndLoseOnlyTheBlock) {
    const std::string text = Pattern(16384);
    // 0: the block itself; 1 and 2: the list's chunk table. The lost block must not leak.
    for (long ok : {0L, 1L, 2L}) {
        SCOPED_TRACE(ok);
        ChunkList list;
        ChunkWriter writer(&list);
        {
            psys::ScopedAllocFailure fail(ok);
            // Exactly 16384 bytes fill the block, so Write itself has to add it to the list and
            // must return that failure instead of leaving it to Close.
            EXPECT_EQ(ZTErr::ALLOCERR, writer.Write(text.data(), 16384));
        }
        EXPECT_EQ(0, list.GetChunkCount());
        // The lost block is no longer pending, so Close finds nothing to do and succeeds.
        EXPECT_EQ(0, writer.Close());
    }

    ChunkWriter orphan;
    // Ten bytes do not fill a block, so the absence of a list goes unnoticed until Close tries to
    // hand the block over.
    EXPECT_EQ(0, orphan.Write(text.data(), 10));
    EXPECT_EQ(ZTErr::ALLOCERR, orphan.Close());
}

// Lists holding ABCDEFGHIJ cut in different ways.
const std::vector<std::vector<int>> kChunkings = {{10}, {4, 3, 3}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {5, 5}, {9, 1}};

void FillLetters(ChunkList &list, std::string &text, const std::vector<int> &sizes) {
    size_t offset = 0;
    for (int size : sizes) {
        ASSERT_EQ(0, list.Insert(ChunkList::kEnd, &text[offset], size, 0));
        offset += static_cast<size_t>(size);
    }
}

TEST(ChunkReader, DeliversTheWindowFromStartUpToLimit) {
    struct Window {
        uint32_t start;
        uint32_t limit;
    };
    // A limit of 0 means no limit. {5, 3} delivers "FGH", {2, 50} stops at the end of the data
    // after 8 bytes, and starts of 10 and 25 deliver nothing.
    const Window windows[] = {{0, 0}, {5, 3}, {3, 0}, {4, 6}, {0, 10}, {9, 0}, {10, 0}, {25, 0}, {2, 50}};
    const int16_t readSizes[] = {1, 2, 3, 7, 100};

    for (const auto &sizes : kChunkings) {
        std::string text = "ABCDEFGHIJ";
        ChunkList list;
        FillLetters(list, text, sizes);
        for (const auto &w : windows) {
            // The start is tested first because substr throws when the position lies beyond the
            // end, as 25 does here.
            const std::string expected =
                w.start >= text.size() ? std::string() : text.substr(w.start, w.limit ? w.limit : std::string::npos);
            for (int16_t n : readSizes) {
                SCOPED_TRACE(::testing::Message() << "chunks " << sizes.size() << " start " << w.start << " limit "
                                                  << w.limit << " read " << n);
                ChunkReader reader(&list, w.start, w.limit);
                std::string got;
                char buf[100];
                int16_t r;
                // When the data divides evenly, the end shows only in an extra call: 10 bytes read
                // in twos give five full reads and then -1.
                while ((r = reader.Read(buf, n)) > 0) {
                    got.append(buf, static_cast<size_t>(r));
                    if (r < n) {
                        // A short read already reports the end.
                        EXPECT_EQ(1, reader.GetStatus());
                    }
                }
                EXPECT_EQ(-1, r);
                EXPECT_EQ(1, reader.GetStatus());
                EXPECT_EQ(expected, got);
                EXPECT_EQ(expected.size(), reader.GetDelivered());
            }

            // Byte by byte, then again after Open rewinds.
            ChunkReader reader(&list, w.start, w.limit);
            // The second pass shows that Open goes back to the window's start offset and clears
            // the end status, not just the position within a chunk.
            for (int pass = 0; pass < 2; ++pass) {
                std::string got;
                int32_t b;
                while ((b = reader.ReadByte()) >= 0)
                    got.push_back(static_cast<char>(b));
                EXPECT_EQ(1, reader.GetStatus());
                EXPECT_EQ(expected, got);
                EXPECT_EQ(0, reader.Open());
                EXPECT_EQ(0, reader.GetStatus());
            }
        }
    }
}

TEST(ChunkReader, ReportsTheEndWithoutData) {
    ChunkList empty;
    // A reader without a list must behave like one with an empty list. The casts give both
    // elements the same type, which the braced list needs.
    for (const ChunkList *list : {static_cast<const ChunkList *>(&empty), static_cast<const ChunkList *>(nullptr)}) {
        ChunkReader reader(list, 0, 0);
        reader.Open();
        char buf[4];
        EXPECT_EQ(-1, reader.Read(buf, 4));
        EXPECT_EQ(1, reader.GetStatus());
        EXPECT_EQ(-1, reader.ReadByte());
        EXPECT_EQ(1, reader.GetStatus());
    }
}

TEST(ChunkReader, BytesAbove127ComeBackUnsigned) {
    // Read as a signed char, 0xFF would be -1 and look like the end of the data. The zero byte
    // must come through as a value as well.
    unsigned char bytes[] = {0xFF, 0x80, 0x00};
    ChunkList list;
    ASSERT_EQ(0, list.Insert(ChunkList::kEnd, bytes, 3, 0));
    ChunkReader reader(&list);
    EXPECT_EQ(255, reader.ReadByte());
    EXPECT_EQ(128, reader.ReadByte());
    EXPECT_EQ(0, reader.ReadByte());
    EXPECT_EQ(-1, reader.ReadByte());
}

TEST(ChunkReader, ReachesChunksBeyondA16BitIndex) {
    // One-byte chunks make the chunk index equal to the byte offset. The tail starts at chunk
    // 69990, which an index cut to 16 bits would turn into 4454.
    const int32_t count = 70000;
    std::string text = Pattern(count);
    ChunkList list;
    for (int32_t i = 0; i < count; ++i)
        ASSERT_EQ(0, list.Insert(ChunkList::kEnd, &text[static_cast<size_t>(i)], 1, 0));

    ChunkReader tail(&list, count - 10, 0);
    char buf[32];
    ASSERT_EQ(10, tail.Read(buf, 32));
    EXPECT_EQ(text.substr(count - 10), std::string(buf, 10));

    ChunkReader whole(&list);
    std::string got;
    int16_t r;
    while ((r = whole.Read(buf, 32)) > 0)
        got.append(buf, static_cast<size_t>(r));
    EXPECT_EQ(text, got);
}

TEST(ChunkStreams, CopyThroughReaderAndWriterKeepsTheBytes) {
    const std::string text = Pattern(100000);
    ChunkList original;
    std::string storage = text;
    size_t offset = 0;
    // The middle chunk of 70000 bytes is longer than one 16-bit read or write can carry, so the
    // copy has to pass it on in several parts.
    for (size_t piece : {3u, 70000u, 29997u}) {
        ASSERT_EQ(0, original.Insert(ChunkList::kEnd, &storage[offset], static_cast<int32_t>(piece), 0));
        offset += piece;
    }

    ChunkList copy;
    ChunkWriter writer(&copy);
    ChunkReader reader(&original, 0, 0);
    EXPECT_EQ(0, writer.CopyFrom(reader));
    // CopyFrom can leave a partly filled block pending; without Close its bytes would be missing
    // from the total below.
    EXPECT_EQ(0, writer.Close());
    EXPECT_EQ(100000u, copy.GetTotalSize());
    EXPECT_TRUE(copy.IsEqual(original));
    EXPECT_EQ(text, Contents(copy));

    // The original points into storage, so this changes its last byte, while the copy holds its
    // own bytes and must now differ.
    storage[99999] ^= 1;
    EXPECT_FALSE(copy.IsEqual(original));
}

} // namespace chunk_stream_test

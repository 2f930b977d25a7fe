/*
 * Checks an ordered list of byte chunks, each held as a pointer, a size and an ownership flag.
 * Insert stores the caller's pointer without copying the bytes, and only chunks marked as owned
 * are freed by Clear or the destructor. AppendFrom and MoveTo make two lists point to the same
 * memory and settle which of them frees it. The helpers cut a string into chunks, make heap copies
 * a list can own, and join the chunks again for comparison.
 */
#include "base/core/stream/ChunkList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace chunk_list_test {

// Cuts text into chunks of the given sizes; the chunks point into text and are not owned.
void Fill(ChunkList &list, std::string &text, const std::vector<int> &sizes) {
    // The list keeps pointers into text, so the string must outlive the list and must not be
    // resized while the list is in use.
    size_t offset = 0;
    for (int size : sizes) {
        ASSERT_EQ(0, list.Insert(ChunkList::kEnd, &text[offset], size, 0));
        offset += static_cast<size_t>(size);
    }
    // The sizes have to cover the whole text, or a comparison would run on less than the test case
    // says.
    ASSERT_EQ(text.size(), offset);
}

// A copy of bytes in memory the list can own.
void *OwnedCopy(const char *text) {
    const size_t n = std::strlen(text);
    // The block comes from psys::Alloc because the list will free it. No terminating zero is
    // copied, so callers pass the plain character count as the size.
    void *p = psys::Alloc(n);
    std::memcpy(p, text, n);
    return p;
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

TEST(ChunkList, InsertPlacesChunksAndSkipsEmptyOnes) {
    ChunkList list;
    EXPECT_EQ(0, list.GetChunkCount());
    EXPECT_EQ(0u, list.GetTotalSize());

    char a[] = "AA", c[] = "CCC", b[] = "B", d[] = "D";
    // B goes in before CCC at index 1. Sizes of 0 and -4 succeed without adding a chunk, and index
    // 99 lies past the end, so D is appended: 2 + 1 + 3 + 1 = 7 bytes.
    EXPECT_EQ(0, list.Insert(ChunkList::kEnd, a, 2, 0));
    EXPECT_EQ(0, list.Insert(ChunkList::kEnd, c, 3, 0));
    EXPECT_EQ(0, list.Insert(1, b, 1, 0));
    EXPECT_EQ(0, list.Insert(0, d, 0, 0));
    EXPECT_EQ(0, list.Insert(0, d, -4, 0));
    EXPECT_EQ(0, list.Insert(99, d, 1, 0));

    EXPECT_EQ(4, list.GetChunkCount());
    EXPECT_EQ(7u, list.GetTotalSize());
    EXPECT_EQ("AABCCCD", Contents(list));

    // Starts out non-null, so the checks show that an index out of range resets the pointer as
    // well as returning size 0.
    const void *data = a;
    EXPECT_EQ(0, list.GetChunk(4, data));
    EXPECT_EQ(nullptr, data);
    EXPECT_EQ(0, list.GetChunk(-1, data));
    EXPECT_FALSE(list.IsChunkOwned(4));
}

TEST(ChunkList, InsertReportsExhaustedMemory) {
    char text[] = "xyz";
    ChunkList list;
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(ZTErr::ALLOCERR, list.Insert(ChunkList::kEnd, text, 3, 0));
    }
    // The failed insert must leave no half-made entry behind, and the list must still accept the
    // same chunk afterwards.
    EXPECT_EQ(0, list.GetChunkCount());
    EXPECT_EQ(0, list.Insert(ChunkList::kEnd, text, 3, 0));
    EXPECT_EQ("xyz", Contents(list));
}

TEST(ChunkList, ClearFreesOwnedChunksOnly) {
    // Freeing the stack chunk or missing the owned one shows up under the sanitizers.
    char stack[] = "stack";
    ChunkList list;
    ASSERT_EQ(0, list.Insert(ChunkList::kEnd, OwnedCopy("heap"), 4, 1));
    ASSERT_EQ(0, list.Insert(ChunkList::kEnd, stack, 5, 0));
    EXPECT_TRUE(list.IsChunkOwned(0));
    EXPECT_FALSE(list.IsChunkOwned(1));
    list.Clear();
    EXPECT_EQ(0, list.GetChunkCount());
    EXPECT_EQ(0u, list.GetTotalSize());

    // Still usable, and the destructor frees what it owns.
    ASSERT_EQ(0, list.Insert(ChunkList::kEnd, OwnedCopy("again"), 5, 1));
    EXPECT_EQ("again", Contents(list));
}

TEST(ChunkList, IsEqualAcrossDifferentChunking) {
    struct Case {
        const char *a;
        std::vector<int> chunksA;
        const char *b;
        std::vector<int> chunksB;
        bool equal;
    };
    // Cuts of {2, 4} and {5, 1} put boundaries at 2, 5 and 6, so equal bytes are compared in runs
    // of 2, 3 and 1. The comparison needs its own position in each list; comparing chunk by chunk
    // would fail on the sizes.
    const Case cases[] = {
        {"ABCDEF", {2, 4}, "ABCDEF", {5, 1}, true},
        {"ABCDEF", {2, 4}, "ABCDEX", {5, 1}, false},
        {"ABCDEF", {2, 4}, "XBCDEF", {5, 1}, false},
        {"ABCDEF", {1, 2, 3}, "ABCDEF", {1, 1, 1, 1, 2}, true},
        {"ABCDEF", {1, 2, 3}, "ABCXEF", {1, 1, 1, 1, 2}, false},
        {"ABCDEF", {6}, "ABCDEF", {1, 1, 1, 1, 1, 1}, true},
        {"ABCDEF", {6}, "ABCDE", {5}, false},
        {"", {}, "", {}, true},
        {"", {}, "A", {1}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // Declared before the lists, so the strings are destroyed after the lists that point into
        // them.
        std::string textA = c.a, textB = c.b;
        ChunkList a, b;
        Fill(a, textA, c.chunksA);
        Fill(b, textB, c.chunksB);
        EXPECT_EQ(c.equal, a.IsEqual(b));
        // Asked in both directions, because the list with the finer cuts may stand on either side.
        EXPECT_EQ(c.equal, b.IsEqual(a));
    }
}

TEST(ChunkList, AppendFromSharesDataAndMovesOwnershipOnlyWhenTaking) {
    for (bool take : {false, true}) {
        SCOPED_TRACE(take ? "take" : "share");
        char plain[] = "-plain";
        ChunkList source;
        ASSERT_EQ(0, source.Insert(ChunkList::kEnd, OwnedCopy("owned"), 5, 1));
        ASSERT_EQ(0, source.Insert(ChunkList::kEnd, plain, 6, 0));

        // Declared after source and so destroyed first. When the chunks are only shared, the block
        // stays with source and is still valid for as long as target exists.
        ChunkList target;
        char head[] = "head:";
        ASSERT_EQ(0, target.Insert(ChunkList::kEnd, head, 5, 0));
        EXPECT_EQ(0, target.AppendFrom(source, take));

        EXPECT_EQ("head:owned-plain", Contents(target));
        const void *fromSource = nullptr;
        const void *fromTarget = nullptr;
        source.GetChunk(0, fromSource);
        target.GetChunk(1, fromTarget);
        // The same address on both sides shows that AppendFrom passes on the pointer and does not
        // copy the bytes.
        EXPECT_EQ(fromSource, fromTarget);
        EXPECT_EQ(take, target.IsChunkOwned(1));
        EXPECT_EQ(!take, source.IsChunkOwned(0));
        // Taking moves ownership that exists but creates none: the chunk on the stack stays
        // unowned in both rounds.
        EXPECT_FALSE(target.IsChunkOwned(2));
        // Both lists go out of scope: exactly one of them frees the block.
    }
}

TEST(ChunkList, AppendFromItselfDoublesOnce) {
    std::string text = "abc";
    ChunkList list;
    Fill(list, text, {1, 2});
    // The number of chunks to append has to be fixed before the first one is added. Otherwise the
    // loop would keep meeting the chunks it has just appended and never reach the end.
    EXPECT_EQ(0, list.AppendFrom(list, false));
    EXPECT_EQ(4, list.GetChunkCount());
    EXPECT_EQ("abcabc", Contents(list));
}

TEST(ChunkList, MoveToHandsOverOwnershipAndKeepsPointers) {
    ChunkList source;
    ASSERT_EQ(0, source.Insert(ChunkList::kEnd, OwnedCopy("first"), 5, 1));
    ASSERT_EQ(0, source.Insert(ChunkList::kEnd, OwnedCopy("second"), 6, 1));

    ChunkList target;
    // What the target held before is cleared (and freed).
    ASSERT_EQ(0, target.Insert(ChunkList::kEnd, OwnedCopy("old"), 3, 1));

    EXPECT_EQ(0, source.MoveTo(target));
    EXPECT_EQ("firstsecond", Contents(target));
    // The source keeps its pointers and can still be read, but it no longer owns the blocks, so
    // they are valid there only while the target keeps them.
    EXPECT_EQ("firstsecond", Contents(source));
    EXPECT_TRUE(target.IsChunkOwned(0) && target.IsChunkOwned(1));
    EXPECT_FALSE(source.IsChunkOwned(0) || source.IsChunkOwned(1));

    // Clearing the source frees nothing: the target still reads its bytes.
    source.Clear();
    EXPECT_EQ("firstsecond", Contents(target));

    // Moving a list to itself changes nothing.
    EXPECT_EQ(0, target.MoveTo(target));
    EXPECT_EQ("firstsecond", Contents(target));
    EXPECT_TRUE(target.IsChunkOwned(0));
}

} // namespace chunk_list_test

// A long byte sequence kept as an ordered list of separately allocated chunks, so that data of
// any length is collected without reallocating and copying what is already there.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr.h"

// One chunk of a list. Owned data was allocated with psys::Alloc and is freed by the list.
struct _ChunkRec {
    int32_t size;  // bytes of the chunk that belong to the sequence, never 0
    void *data;    // the allocation may be larger than size
    int32_t owned; // non-zero: the list frees data when it is cleared
};

class _ChunkArr : public ZTDynArr {
public:
    _ChunkArr() : ZTDynArr(sizeof(_ChunkRec), 0) {}
};

class ChunkList {
public:
    // Index that appends.
    static constexpr int32_t kEnd = 0x7FFFFFFF;

    ChunkList() = default;
    ChunkList(const ChunkList &) = delete;
    ChunkList &operator=(const ChunkList &) = delete;
    ~ChunkList();

    // Inserts before chunk `index`, or appends for an index at or beyond the count. A size of 0
    // (or less) adds nothing. ZTErr::ALLOCERR when the chunk table cannot be made or grown; the data
    // then stays the caller's.
    int32_t Insert(int32_t index, void *data, int32_t size, int32_t owned);
    // Frees the data of every owned chunk and empties the list.
    void Clear();

    uint32_t GetTotalSize() const;
    int32_t GetChunkCount() const;
    // Size and data of chunk i; 0 and null when there is no such chunk.
    int32_t GetChunk(int32_t i, const void *&data) const;
    // Whether the list frees chunk i's data; false when there is no such chunk.
    bool IsChunkOwned(int32_t i) const;

    // Same byte sequence, however the two lists are cut into chunks.
    bool IsEqual(const ChunkList &other) const;

    // Appends every chunk of the source, pointing at the same data. With take the ownership
    // moves over to this list; otherwise the new chunks are not owned. Stops at the first error.
    int32_t AppendFrom(ChunkList &source, bool take);
    // Clears the target and hands it every chunk with its ownership; this list keeps the
    // pointers, owning nothing.
    int32_t MoveTo(ChunkList &target);

private:
    const _ChunkRec *ChunkAt(int32_t i) const;

    _ChunkArr *m_chunks = nullptr;
};

/*
 * Keeps a byte sequence as a table of size, pointer and ownership records, without copying the
 * bytes themselves. The table is made by the first insertion, so a null table and an empty one
 * both mean an empty list. Appending from another list goes through the same insertion, and
 * clearing frees the data whose record is marked owned.
 */
#include "base/core/stream/ChunkList.h"

#include <algorithm>
#include <cstring>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

ChunkList::~ChunkList() {
    // The data goes first, because the records that point at it live in the table.
    Clear();
    psys::Delete(m_chunks);
}

const _ChunkRec *ChunkList::ChunkAt(int32_t i) const {
    return m_chunks ? static_cast<const _ChunkRec *>(m_chunks->GetAt(i)) : nullptr;
}

int32_t ChunkList::Insert(int32_t index, void *data, int32_t size, int32_t owned) {
    if (size <= 0)
        return 0;
    if (!m_chunks) {
        m_chunks = psys::New<_ChunkArr>();
        if (!m_chunks)
            return ZTErr::ALLOCERR;
    }
    const _ChunkRec rec{size, data, owned};
    // kEnd is the largest int32_t, so the minimum turns it into the current count.
    return m_chunks->InsertAt(std::min(index, m_chunks->GetCount()), &rec);
}

void ChunkList::Clear() {
    if (!m_chunks)
        return;
    for (int32_t i = 0; i < m_chunks->GetCount(); ++i) {
        const _ChunkRec *rec = ChunkAt(i);
        if (rec->owned)
            psys::Free(rec->data);
    }
    m_chunks->SetSize(0);
}

uint32_t ChunkList::GetTotalSize() const {
    uint32_t total = 0;
    for (int32_t i = 0; i < GetChunkCount(); ++i)
        total += static_cast<uint32_t>(ChunkAt(i)->size);
    return total;
}

int32_t ChunkList::GetChunkCount() const {
    return m_chunks ? m_chunks->GetCount() : 0;
}

int32_t ChunkList::GetChunk(int32_t i, const void *&data) const {
    const _ChunkRec *rec = ChunkAt(i);
    data = rec ? rec->data : nullptr;
    return rec ? rec->size : 0;
}

bool ChunkList::IsChunkOwned(int32_t i) const {
    const _ChunkRec *rec = ChunkAt(i);
    return rec && rec->owned != 0;
}

bool ChunkList::IsEqual(const ChunkList &other) const {
    if (GetTotalSize() != other.GetTotalSize())
        return false;
    const int32_t countA = GetChunkCount();
    const int32_t countB = other.GetChunkCount();
    // The totals are equal here, so the other list holds no bytes either.
    if (countA == 0)
        return true;

    // Walk both lists together, comparing the longest run that lies inside the current chunk
    // of both.
    int32_t ia = 0;
    int32_t ib = 0;
    uint32_t offsetA = 0;
    uint32_t offsetB = 0;
    while (ia < countA && ib < countB) {
        const _ChunkRec *a = ChunkAt(ia);
        const _ChunkRec *b = other.ChunkAt(ib);
        // Chunks of 3 and 5 bytes against 4 and 4 give runs of 3, 1 and 4. As no chunk has size 0,
        // each run advances the walk.
        const uint32_t run =
            std::min(static_cast<uint32_t>(a->size) - offsetA, static_cast<uint32_t>(b->size) - offsetB);
        if (std::memcmp(static_cast<const char *>(a->data) + offsetA, static_cast<const char *>(b->data) + offsetB,
                        run) != 0)
            return false;
        offsetA += run;
        offsetB += run;
        if (offsetA == static_cast<uint32_t>(a->size)) {
            ++ia;
            offsetA = 0;
        }
        if (offsetB == static_cast<uint32_t>(b->size)) {
            ++ib;
            offsetB = 0;
        }
    }
    // Equal totals make both walks end together, so no tail is left uncompared.
    return true;
}

int32_t ChunkList::AppendFrom(ChunkList &source, bool take) {
    // Counted first, so that a list appending itself stops at its own former end.
    const int32_t count = source.GetChunkCount();
    for (int32_t i = 0; i < count; ++i) {
        auto *rec = static_cast<_ChunkRec *>(source.m_chunks->GetAt(i));
        const int32_t owned = take ? rec->owned : 0;
        // The source gives up ownership only after this succeeds, so a chunk that could not be
        // added still belongs to it.
        const int32_t rc = Insert(kEnd, rec->data, rec->size, owned);
        if (rc != 0)
            return rc;
        // The insertion may have moved the source's records when both are this list.
        if (take)
            static_cast<_ChunkRec *>(source.m_chunks->GetAt(i))->owned = 0;
    }
    return 0;
}

int32_t ChunkList::MoveTo(ChunkList &target) {
    // Without this test, clearing the target would free the very chunks to be moved.
    if (&target == this)
        return 0;
    target.Clear();
    // After a failure the chunks already moved belong to the target, the rest still to this list.
    return target.AppendFrom(*this, true);
}

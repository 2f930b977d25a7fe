/*
 * Deletes and deep-copies the records of a list; AppendCopies keeps what it has already added when
 * a later copy fails.
 */
#include "base/geometry/bitmap/IRBList.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

void IRBList::ReleaseAll() {
    for (int32_t i = 0; i < m_count; ++i) {
        psys::Delete(GetAt(i));
        m_items[i] = nullptr;
    }
    m_count = 0;
}

int32_t IRBList::AppendCopies(const IRBList &source) {
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        const ImageResource *from = source.GetAt(i);
        if (!from)
            continue;
        ImageResource *copy = psys::New<ImageResource>(*from);
        // The copy constructor cannot report a failed allocation, so a copy without a block, made
        // from a record that has bytes, is taken as out of memory. Records that were empty from
        // the start pass.
        if (!copy || (from->block && from->totalLength > 0 && !copy->block)) {
            psys::Delete(copy);
            return ZTErr::ALLOCERR;
        }
        if (Add(copy) != 0) {
            psys::Delete(copy);
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

int64_t IRBList::GetTotalLength() const {
    int64_t total = 0;
    for (int32_t i = 0; i < m_count; ++i)
        if (GetAt(i))
            total += GetAt(i)->totalLength;
    return total;
}

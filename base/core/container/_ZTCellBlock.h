// Blocks of plain cells (pointers, keys) as the pointer and key arrays keep them: allocated
// without throwing, limited to what a 32-bit byte size can hold, and grown by moving the
// cells in use into a larger block.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

struct _ZTCellBlock {
    // A block of n cells, null when it cannot be had. storedSize is the size a cell has in
    // the stored form; a block whose byte size in that form needs more than 32 bits counts
    // as a failed allocation.
    template <class T> static T *Alloc(int64_t n, int64_t storedSize = sizeof(T)) {
        if (n <= 0 || n * storedSize > int64_t(UINT32_MAX))
            return nullptr;
        return static_cast<T *>(psys::Alloc(std::size_t(n) * sizeof(T)));
    }

    // Adds step cells (capped at INT32_MAX) and moves the count cells in use over. 0x70019
    // when nothing can be added or the block cannot be had; cells and capacity then stay.
    template <class T>
    static int32_t Grow(T *&cells, int32_t &capacity, int32_t count, int64_t step, int64_t storedSize = sizeof(T)) {
        int64_t n = int64_t(capacity) + step;
        if (n > INT32_MAX)
            n = INT32_MAX;
        if (n <= capacity)
            return ZTErr::ALLOCERR;
        T *block = Alloc<T>(n, storedSize);
        if (!block)
            return ZTErr::ALLOCERR;
        if (count > 0)
            std::memcpy(static_cast<void *>(block), cells, std::size_t(count) * sizeof(T));
        psys::Free(cells);
        cells = block;
        capacity = int32_t(n);
        return 0;
    }
};

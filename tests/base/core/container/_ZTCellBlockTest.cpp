#include "base/core/container/_ZTCellBlock.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace _zt_cell_block_test {

TEST(_ZTCellBlock, AllocRefusesBlocksBeyondA32BitByteSize) {
    struct Case {
        int64_t n;
        int64_t storedSize;
        bool made;
    };
    const Case cases[] = {
        {0, 4, false},
        {-1, 4, false},
        {1, 4, true},
        {int64_t(UINT32_MAX) / 8 + 1, 8, false}, // refused before any allocation is tried
        {int64_t(UINT32_MAX) / 4 + 1, 4, false},
    };
    for (const Case &c : cases) {
        int64_t *block = _ZTCellBlock::Alloc<int64_t>(c.n, c.storedSize);
        EXPECT_EQ(block != nullptr, c.made) << c.n << " cells of " << c.storedSize;
        psys::Free(block);
    }
}

TEST(_ZTCellBlock, GrowMovesTheCellsInUseOrLeavesEverythingOnFailure) {
    int32_t capacity = 3;
    int32_t *cells = _ZTCellBlock::Alloc<int32_t>(capacity);
    ASSERT_NE(cells, nullptr);
    cells[0] = 11;
    cells[1] = 22;
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(_ZTCellBlock::Grow(cells, capacity, 2, 5), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(capacity, 3);
    EXPECT_EQ(cells[1], 22);

    EXPECT_EQ(_ZTCellBlock::Grow(cells, capacity, 2, 5), 0);
    EXPECT_EQ(capacity, 8);
    EXPECT_EQ(cells[0], 11);
    EXPECT_EQ(cells[1], 22);
    psys::Free(cells);

    // A full-size array cannot add anything: refused without allocating.
    int32_t *none = nullptr;
    int32_t full = INT32_MAX;
    EXPECT_EQ(_ZTCellBlock::Grow(none, full, 0, 64), ZTErr::ALLOCERR);
    EXPECT_EQ(full, INT32_MAX);
    EXPECT_EQ(none, nullptr);
}

} // namespace _zt_cell_block_test

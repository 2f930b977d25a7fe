/*
 * Tests the table on its own: building the grid, inserting, deleting and moving rows and columns
 * around merged areas, storing, comparing, and merging content from another table. Most cases
 * build a small table whose cells are numbered in cell order, edit it, and compare it with a short
 * text of its spans or ids. That shows both the shape and which cell ended up where. Other cases
 * use limits such as INT_MAX, damaged streams and allocation failures, to pin down what a refused
 * or failed call leaves behind.
 */
#include "interchange/xp/tables/XpTable.h"

#include "ix/objects/IxLayoutPosition.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/texts/XpTexts.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/xp/XpRecordBytes.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace xp_table_test {

using xprecordbytes::ReadHex;
using xprecordbytes::WriteHex;

// Rows separated by "|", each cell as its spans "columns x rows", a covered cell as ".".
std::string Spans(const XpTable &table) {
    std::string out;
    for (int32_t r = 0; r < table.GetRowCount(); ++r) {
        if (r > 0)
            out += "|";
        for (int32_t c = 0; c < table.GetColumnCount(); ++c) {
            if (c > 0)
                out += " ";
            const XpTableCell *cell = table.GetCellAt(c, r);
            // A missing cell shows as "?" in the text, so a broken grid fails the comparison
            // instead of being dereferenced.
            if (!cell)
                out += "?";
            else if (!table.IsFree(c, r))
                out += ".";
            else
                out += std::to_string(cell->GetWidth()) + "x" + std::to_string(cell->GetHeight());
        }
    }
    return out;
}

// The cells' ids in cell order, "|" between rows.
std::string Ids(const XpTable &table) {
    std::string out;
    for (int32_t r = 0; r < table.GetRowCount(); ++r) {
        if (r > 0)
            out += "|";
        // Unlike Spans, this needs a cell at every position.
        for (int32_t c = 0; c < table.GetColumnCount(); ++c)
            out += (c > 0 ? " " : "") + std::to_string(table.GetCellAt(c, r)->GetId());
    }
    return out;
}

// The keys in list order with blanks between them; an empty list gives an empty text.
std::string Keys(const ZTKeyArr &keys) {
    std::string out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out += (i > 0 ? " " : "") + std::to_string(keys.GetAt(i));
    return out;
}

// columns x rows cells with the ids 1, 2, ... in cell order.
void Build(XpTable &table, int32_t columns, int32_t rows) {
    // Init replaces what the table held, so a test may call Build again on the same table. A
    // failed assertion here leaves only this helper, not the test that called it.
    ASSERT_EQ(table.Init(columns, rows, 50, 20), 0);
    // The id is row * columns + column + 1: in a table of three columns, (1, 1) has id 5.
    for (int32_t i = 0; i < table.GetCellCount(); ++i)
        table.GetCell(i)->SetId(i + 1);
}

// The table of the merge cases: 3 x 3 with a 2 x 2 area at (0, 0).
class XpTableMergedTest : public ::testing::Test {
protected:
    // The area's origin is cell 1 and it covers cells 2, 4 and 5. If an assertion fails here, the
    // test body is not run.
    void SetUp() override {
        Build(table, 3, 3);
        ASSERT_TRUE(table.CanMerge(0, 0, 2, 2));
        ASSERT_EQ(table.Merge(0, 0, 2, 2), 0);
        ASSERT_EQ(Spans(table), "2x2 . 1x1|. . 1x1|1x1 1x1 1x1");
    }
    // Each test gets its own fixture object, so edits do not carry over from one test to the next.
    XpTable table;
};

TEST(XpTableTest, InitBuildsTheGridAndItsTotals) {
    XpTable table;
    ASSERT_EQ(table.Init(3, 2, 50, 20), 0);
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetColumnGrids().GetCount(), 4);
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetRowGrids().GetCount(), 3);
    EXPECT_EQ(table.GetCellCount(), 6);
    // Grid lines count towards the totals, each being 1 wide: 3 * 50 + 4 = 154 across and 2 * 20 +
    // 3 = 43 down.
    EXPECT_EQ(table.GetTotalWidth(), 154.0);
    EXPECT_EQ(table.GetTotalHeight(), 43.0);
    EXPECT_TRUE(table.GetCellAt(2, 1)->IsTextCell());
    EXPECT_EQ(table.GetCellAt(2, 1), table.GetCell(5));
}

TEST(XpTableTest, InitOfMoreCellsThanCanBeHeldFailsAndLeavesAnEmptyTable) {
    XpTable table;
    // 100000 * 100000 cells exceed a 32-bit count. The request is refused with the same error as a
    // negative column count.
    EXPECT_EQ(table.Init(100000, 100000, 10, 10), ZTErr::ALLOCERR);
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.Init(-1, 3, 10, 10), ZTErr::ALLOCERR);
    EXPECT_TRUE(table.IsEmpty());
    {
        // Five allocations succeed before one fails, so Init stops part way and has to drop what
        // it has built so far.
        psys::ScopedAllocFailure failing(5);
        EXPECT_EQ(table.Init(3, 3, 10, 10), ZTErr::ALLOCERR);
    }
    EXPECT_TRUE(table.IsEmpty());
}

TEST(XpTableTest, GetCellAtAnswersNoCellOutsideTheTable) {
    XpTable table;
    Build(table, 3, 2);
    const struct {
        int32_t column, row;
        int64_t id;
    } cases[] = {
        {0, 0, 1},
        {2, 1, 6},
        {1, 1, 5},
        // a column past the last would be the next row's first cell by the flat index
        {3, 0, 0},
        {-1, 1, 0},
        {0, 2, 0},
        {0, -1, 0},
        // column + row * columns overflows 32 bits
        {INT_MAX, INT_MAX, 0},
        {INT_MIN, 1, 0},
    };
    // An id of 0 stands for "no cell". Checking the flat index alone would not do: (-1, 1) gives
    // -1 + 3 = 2, which is a valid index but belongs to cell 3.
    for (const auto &c : cases) {
        const XpTableCell *cell = table.GetCellAt(c.column, c.row);
        EXPECT_EQ(cell ? cell->GetId() : 0, c.id) << c.column << " " << c.row;
        EXPECT_EQ(table.GetCellKind(c.column, c.row), c.id ? 1 : 0);
    }
    EXPECT_EQ(table.GetCell(-1), nullptr);
    EXPECT_EQ(table.GetCell(6), nullptr);
    // CellIndex checks no range but calculates in 64 bits, so even these arguments give 4 *
    // INT_MAX without overflow.
    EXPECT_EQ(table.CellIndex(INT_MAX, INT_MAX), int64_t(INT_MAX) + int64_t(INT_MAX) * 3);
}

TEST(XpTableTest, ARowsHeightIsSetThroughTheRowAndAColumnsWidthThroughTheColumn) {
    XpTable table;
    ASSERT_EQ(table.Init(2, 2, 50, 20), 0);
    EXPECT_EQ(table.SetRowHeight(1, 33), 0);
    EXPECT_EQ(table.SetColumnWidth(0, 70), 0);
    EXPECT_EQ(table.GetRowHeight(1), 33.0);
    EXPECT_EQ(table.GetRowHeight(0), 20.0);
    EXPECT_EQ(table.GetColumnWidth(0), 70.0);
    EXPECT_EQ(table.GetColumnWidth(1), 50.0);
    // The row keeps its kind and auto-fit flag.
    EXPECT_EQ(table.GetRow(1)->GetType(), 0);
    // 20 + 33 for the rows and 3 for the grid lines.
    EXPECT_EQ(table.GetTotalHeight(), 56.0);
    // Setting the height of a row that does not exist reports no error and has no effect; reading
    // it gives 0.
    EXPECT_EQ(table.SetRowHeight(5, 10), 0);
    EXPECT_EQ(table.GetRowHeight(5), 0.0);
}

// A new row whose index lies within the area's rows, its first row included, becomes part of the
// area. Only the number of rows grows, and the new cells have no ids yet.
TEST_F(XpTableMergedTest, InsertRowInsideAndAboveTheArea) {
    XpTable inside;
    ASSERT_EQ(inside.Assign(table), 0);
    // A height of 0 asks for the default, here 20. The area spans rows 0 and 1, so a row put
    // between them raises its height from 2 to 3.
    ASSERT_EQ(inside.InsertRow(1, 0), 0);
    EXPECT_EQ(Spans(inside), "2x3 . 1x1|. . 1x1|. . 1x1|1x1 1x1 1x1");
    EXPECT_EQ(inside.GetRowHeight(1), 20.0);
    EXPECT_EQ(inside.GetRowGrids().GetCount(), 5);
    EXPECT_EQ(inside.GetCellCount(), 12);

    ASSERT_EQ(table.InsertRow(0, 15), 0);
    EXPECT_EQ(Spans(table), "2x3 . 1x1|. . 1x1|. . 1x1|1x1 1x1 1x1");
    // The new cell at the top is now the origin. Its id is 0 until the caller numbers it.
    EXPECT_EQ(table.GetCellAt(0, 0)->GetId(), 0);
    // The old origin, now in row 1, is a plain cell.
    EXPECT_EQ(table.GetCellAt(0, 1)->GetId(), 1);
    EXPECT_EQ(table.GetCellAt(0, 1)->GetWidth(), 1);
    EXPECT_EQ(table.GetCellAt(0, 1)->GetHeight(), 1);
    EXPECT_EQ(table.GetRowHeight(0), 15.0);

    // Appending beyond the last row adds a plain row.
    ASSERT_EQ(table.InsertRow(99, 0), 0);
    EXPECT_EQ(Spans(table), "2x3 . 1x1|. . 1x1|. . 1x1|1x1 1x1 1x1|1x1 1x1 1x1");
}

TEST_F(XpTableMergedTest, DeleteRowAndColumnAcrossTheArea) {
    XpTable rows;
    ASSERT_EQ(rows.Assign(table), 0);
    // Row 0 holds the origin, so the area passes to cell 4 below it, with one row less.
    ASSERT_EQ(rows.DeleteRow(0), 0);
    EXPECT_EQ(Spans(rows), "2x1 . 1x1|1x1 1x1 1x1");
    EXPECT_EQ(rows.GetCellAt(0, 0)->GetId(), 4);
    EXPECT_EQ(rows.GetRowGrids().GetCount(), 3);

    // Here a covered row goes: the origin stays and only its height shrinks.
    ASSERT_EQ(table.DeleteRow(1), 0);
    EXPECT_EQ(Spans(table), "2x1 . 1x1|1x1 1x1 1x1");
    ASSERT_EQ(table.DeleteColumn(0), 0);
    EXPECT_EQ(Spans(table), "1x1 1x1|1x1 1x1");
    // Row 1 took the ids 4 to 6 with it, and column 0 then took 1 and 7. The area, reduced to one
    // cell, is a plain cell again.
    EXPECT_EQ(Ids(table), "2 3|8 9");
    EXPECT_EQ(table.GetColumnGrids().GetCount(), 3);
    // The last column gone: no cells and no grid lines are left.
    ASSERT_EQ(table.DeleteColumn(1), 0);
    ASSERT_EQ(table.DeleteColumn(0), 0);
    EXPECT_EQ(table.GetCellCount(), 0);
    EXPECT_EQ(table.GetRowGrids().GetCount(), 0);
    EXPECT_EQ(table.GetColumnGrids().GetCount(), 0);
    // Deleting from a table without columns is not an error.
    EXPECT_EQ(table.DeleteColumn(0), 0);
}

TEST_F(XpTableMergedTest, InsertColumnInsideAndLeftOfTheArea) {
    XpTable inside;
    ASSERT_EQ(inside.Assign(table), 0);
    ASSERT_EQ(inside.InsertColumn(1, 30), 0);
    EXPECT_EQ(Spans(inside), "3x2 . . 1x1|. . . 1x1|1x1 1x1 1x1 1x1");
    EXPECT_EQ(inside.GetColumnWidth(1), 30.0);
    EXPECT_EQ(inside.GetColumnGrids().GetCount(), 5);

    // As with rows, an index at the area's first column enlarges the area and makes the new cell
    // its origin.
    ASSERT_EQ(table.InsertColumn(0, 0), 0);
    EXPECT_EQ(Spans(table), "3x2 . . 1x1|. . . 1x1|1x1 1x1 1x1 1x1");
    // A width of 0 gives the default of 20, not the 50 of the neighbouring columns.
    EXPECT_EQ(table.GetColumnWidth(0), 20.0);
    EXPECT_EQ(table.GetCellAt(1, 0)->GetId(), 1);
    EXPECT_FALSE(table.GetCellAt(1, 0)->IsMergeOrigin());
}

TEST_F(XpTableMergedTest, MergeRulesAndTheMergedGroups) {
    EXPECT_FALSE(table.CanMerge(1, 1, 2, 2)); // (1, 1) is covered
    EXPECT_TRUE(table.CanMerge(2, 0, 1, 3));
    EXPECT_FALSE(table.CanMerge(2, 0, 1, 4)); // beyond the last row
    // A single cell is no area, and neither is one without columns.
    EXPECT_FALSE(table.CanMerge(2, 0, 1, 1));
    EXPECT_FALSE(table.CanMerge(1, 2, 0, 1));
    // The end of the area must not be found by a 32-bit sum, as 1 + INT_MAX would wrap round and
    // look like a column inside the table.
    EXPECT_FALSE(table.CanMerge(1, 2, INT_MAX, 1));
    // Only one of the two needs to be refused: the second starts at (0, 1), which is covered.
    EXPECT_FALSE(table.CanMerge(0, 2, 2, 1) && table.CanMerge(0, 1, 1, 2));
    table.GetRow(2)->SetType(1);
    EXPECT_FALSE(table.CanMerge(2, 0, 1, 3)); // rows of different kinds
    // The kind is put back because the merge further down spans all three rows.
    table.GetRow(2)->SetType(0);

    ZTKeyArr keys;
    // The list is refilled on each call. The result tells whether the column shares an area with
    // others; if it does not, the list still holds the column itself.
    EXPECT_TRUE(table.GetMergedColumns(1, keys));
    EXPECT_EQ(Keys(keys), "0 1");
    EXPECT_FALSE(table.GetMergedColumns(2, keys));
    EXPECT_EQ(Keys(keys), "2");
    EXPECT_TRUE(table.GetMergedRows(0, keys));
    EXPECT_EQ(Keys(keys), "0 1");

    int32_t oc = 0, orow = 0, lc = 0, lr = 0;
    // The four results are the origin's column and row, then the last column and row, both
    // inclusive. A cell outside any area gives false and its own position twice.
    EXPECT_TRUE(table.FindMerge(1, 1, oc, orow, lc, lr));
    EXPECT_EQ(std::to_string(oc) + std::to_string(orow) + std::to_string(lc) + std::to_string(lr), "0011");
    EXPECT_FALSE(table.FindMerge(2, 2, oc, orow, lc, lr));
    EXPECT_EQ(std::to_string(oc) + std::to_string(orow) + std::to_string(lc) + std::to_string(lr), "2222");

    // Merging clears the covered cells but keeps their ids.
    table.GetCellAt(2, 1)->SetType(2);
    ASSERT_EQ(table.Merge(2, 0, 1, 3), 0);
    EXPECT_EQ(Spans(table), "2x2 . 1x3|. . .|1x1 1x1 .");
    EXPECT_EQ(table.GetCellAt(2, 1)->GetId(), 6);
    EXPECT_TRUE(table.GetCellAt(2, 1)->IsTextCell());
    // The new area ties row 2 to rows 0 and 1, which the first area already joined, so the three
    // rows are one group.
    EXPECT_TRUE(table.GetMergedRows(2, keys));
    EXPECT_EQ(Keys(keys), "0 1 2");
}

TEST(XpTableTest, AStoredSpanBeyondTheTableEndsAtItsEdge) {
    XpTable table;
    Build(table, 3, 2);
    // Spans are kept as they are set, even far beyond the table. Look-ups cut them off at the last
    // column and row: from (1, 0) the area ends at (2, 1).
    table.GetCellAt(1, 0)->SetWidth(INT_MAX);
    table.GetCellAt(1, 0)->SetHeight(INT_MAX);
    int32_t oc = 0, orow = 0, lc = 0, lr = 0;
    EXPECT_TRUE(table.FindMerge(2, 1, oc, orow, lc, lr));
    EXPECT_EQ(std::to_string(oc) + std::to_string(orow) + std::to_string(lc) + std::to_string(lr), "1021");
    ZTKeyArr keys;
    EXPECT_TRUE(table.GetMergedColumns(2, keys));
    EXPECT_EQ(Keys(keys), "1 2");
    EXPECT_FALSE(table.IsFree(2, 1));
    EXPECT_FALSE(table.CanMoveColumn(2, 0) && table.CanMoveColumn(1, 2));
    // Editing keeps the spans at their limit instead of overflowing them.
    ASSERT_EQ(table.InsertRow(1, 0), 0);
    ASSERT_EQ(table.InsertColumn(2, 0), 0);
    EXPECT_EQ(table.GetCellAt(1, 0)->GetWidth(), INT_MAX);
    EXPECT_EQ(table.GetCellAt(1, 0)->GetHeight(), INT_MAX);
    // The origin's row goes, so the cell below takes over the area with a height one smaller. That
    // height is counted down from the kept span, not from the table's edge.
    ASSERT_EQ(table.DeleteRow(0), 0);
    EXPECT_EQ(table.GetCellAt(1, 0)->GetHeight(), INT_MAX - 1);
}

TEST_F(XpTableMergedTest, UnmergeDissolvesOnlyTheAreaThatCoversTheCell) {
    ASSERT_EQ(table.Merge(0, 2, 3, 1), 0);
    ASSERT_EQ(Spans(table), "2x2 . 1x1|. . 1x1|3x1 . .");
    // (2, 0) lies in no area: neither the area in its rows nor the one in its column changes.
    ASSERT_EQ(table.Unmerge(2, 0), 0);
    EXPECT_EQ(Spans(table), "2x2 . 1x1|. . 1x1|3x1 . .");
    // Any cell of an area will do: (1, 1) is covered, yet the whole 2 x 2 area is dissolved while
    // the one in row 2 stays.
    ASSERT_EQ(table.Unmerge(1, 1), 0);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1|1x1 1x1 1x1|3x1 . .");
    ASSERT_EQ(table.Unmerge(0, 2), 0);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1|1x1 1x1 1x1|1x1 1x1 1x1");
}

TEST(XpTableTest, MoveColumnsAndRows) {
    XpTable table;
    Build(table, 3, 2);
    int32_t index = -1;
    ASSERT_EQ(table.MoveColumn(2, 0, index), 0);
    EXPECT_EQ(Ids(table), "3 1 2|6 4 5");
    EXPECT_EQ(index, 0);
    Build(table, 3, 2);
    // The target is the index the column has after the move, not the one it is put in front of: 2
    // makes it the last of three.
    ASSERT_EQ(table.MoveColumn(0, 2, index), 0);
    EXPECT_EQ(Ids(table), "2 3 1|5 6 4");
    EXPECT_EQ(index, 2);
    table.GetColumn(0)->SetWidth(11);
    Build(table, 2, 3);
    table.GetRow(0)->SetHeight(11);
    ASSERT_EQ(table.MoveRow(0, 2, index), 0);
    EXPECT_EQ(Ids(table), "3 4|5 6|1 2");
    // The height travels with its row.
    EXPECT_EQ(table.GetRowHeight(2), 11.0);
    EXPECT_EQ(index, 2);
    // The grid lines keep their order.
    EXPECT_EQ(table.GetRowGrids().GetCount(), 4);
}

// An allocation failure anywhere in a move leaves the table as it was, cells and lines in
// their old order together; the move is made once memory suffices.
TEST(XpTableTest, AMoveThatCannotBeHeldLeavesTheTableWhole) {
    const struct {
        bool columns;
        const char *before, *after, *linesBefore, *linesAfter;
    } cases[] = {
        {true, "1 2 3|4 5 6", "3 1 2|6 4 5", "11 12 13", "13 11 12"},
        {false, "1 2 3|4 5 6", "4 5 6|1 2 3", "11 12", "12 11"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns ? "columns" : "rows");
        XpTable table;
        // The widths or heights in order, so that lines left behind by their cells, or moved
        // without them, would show.
        auto lines = [&] {
            std::string out;
            const int32_t count = c.columns ? table.GetColumnCount() : table.GetRowCount();
            for (int32_t i = 0; i < count; ++i) {
                const double v = c.columns ? table.GetColumnWidth(i) : table.GetRowHeight(i);
                out += (i ? " " : "") + std::to_string(static_cast<int>(v));
            }
            return out;
        };
        // Counting the failed passes keeps the test from passing with a move in which no
        // allocation ever failed.
        int32_t failures = 0;
        // Each pass lets one more allocation succeed, so every point of failure is met in turn
        // until the move gets through. The limit of 200 ends the loop if it never does.
        for (long ok = 0;; ++ok) {
            ASSERT_LT(ok, 200);
            // A fresh table for each pass, so that a fault in one pass cannot hide in the next.
            Build(table, 3, 2);
            for (int32_t i = 0; i < 3; ++i)
                table.GetColumn(i)->SetWidth(11 + i);
            for (int32_t i = 0; i < 2; ++i)
                table.GetRow(i)->SetHeight(11 + i);
            int32_t index = -1;
            int32_t rc = 0;
            {
                // The failure is confined to this block; the checks below run with memory
                // available again.
                psys::ScopedAllocFailure failing(ok);
                rc = c.columns ? table.MoveColumn(2, 0, index) : table.MoveRow(1, 0, index);
            }
            if (rc == 0) {
                EXPECT_EQ(Ids(table), c.after);
                EXPECT_EQ(lines(), c.linesAfter);
                EXPECT_EQ(index, 0);
                break;
            }
            ++failures;
            EXPECT_EQ(rc, ZTErr::ALLOCERR);
            EXPECT_EQ(Ids(table), c.before);
            EXPECT_EQ(lines(), c.linesBefore);
            // The index is written only when the move is made.
            EXPECT_EQ(index, -1);
        }
        // The groups and both new orders are held in memory that can run out.
        EXPECT_GE(failures, 4);
    }
}

TEST_F(XpTableMergedTest, MovesKeepMergedAreasWhole) {
    EXPECT_FALSE(table.CanMoveColumn(0, 1));
    // Index 3 lies beyond the last column.
    EXPECT_FALSE(table.CanMoveColumn(0, 3));
    int32_t index = -1;
    // A move that is not allowed returns 0 as well. Only the index, still -1, tells the caller
    // that nothing was moved.
    ASSERT_EQ(table.MoveColumn(0, 1, index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Ids(table), "1 2 3|4 5 6|7 8 9");
    // Column 2 moves left past the area's two columns; column 1 is moved with its group.
    ASSERT_TRUE(table.CanMoveColumn(2, 0));
    ASSERT_EQ(table.MoveColumn(2, 0, index), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Ids(table), "3 1 2|6 4 5|9 7 8");
    EXPECT_EQ(Spans(table), "1x1 2x2 .|1x1 . .|1x1 1x1 1x1");
    // Column 2 now belongs to the area in columns 1 and 2, so both go to the front. The index is
    // where the named column itself ends up: 1, behind its neighbour.
    ASSERT_EQ(table.MoveColumn(2, 0, index), 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Ids(table), "1 2 3|4 5 6|7 8 9");
    // Row 1 lies inside the area, so row 2 cannot land there. It goes in front of the whole group
    // and the index says 0, not the 1 that was asked for.
    ASSERT_EQ(table.MoveRow(2, 1, index), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1|2x2 . 1x1|. . 1x1");
}

TEST(XpTableTest, StoredFormRoundTripsAndReadsNewElementsWithDefaults) {
    XpTable table;
    Build(table, 2, 2);
    table.SetPosition(10.5, -3);
    table.SetTabOrder(1);
    table.SetMaintainGeometry(1);
    table.GetAttributes().SetDouble(9, 4.5);
    ASSERT_EQ(table.Merge(0, 0, 2, 1), 0);
    ASSERT_EQ(table.GetFirstKeys().Add(17), 0);
    ASSERT_EQ(table.GetSecondKeys().Add(-4), 0);
    auto *position = new IxLayoutPosition();
    position->SetName(ZTWString(u"p"));
    ASSERT_EQ(table.GetLayoutPositions().Add(position), 0);
    IxBoxNameSlug name(ZTWString(u"Cell 3"), 1);
    ASSERT_EQ(table.GetCellAt(0, 1)->SetSlug(name), 0);

    XpTable back;
    ASSERT_EQ(ReadHex(back, WriteHex(table)), 0);
    EXPECT_TRUE(back.IsEqual(table));
    // IsEqual alone would not be enough: it ignores the widths of grid lines, and the comparison
    // of cells ignores ids. Writing the table again and listing its ids covers more.
    EXPECT_EQ(WriteHex(back), WriteHex(table));
    EXPECT_EQ(Ids(back), "1 2|3 4");
    EXPECT_EQ(back.GetCellAt(0, 1)->GetBoxName(), ZTWString(u"Cell 3"));

    // A row and a column stored without members read with the defaults of new elements.
    XpTable bare;
    // One row and one column, each closed at once by its end marker, and no cells.
    ASSERT_EQ(ReadHex(bare, "63 ef 6f ff 63 f1 6f ff 6f ff"), 0);
    EXPECT_EQ(bare.GetRowHeight(0), 20.0);
    EXPECT_EQ(bare.GetColumnWidth(0), 20.0);
    // A damaged cell clears the whole table.
    XpTable damaged;
    // The table is filled first, so that IsEmpty shows the old content is gone too and not merely
    // that nothing was added.
    ASSERT_EQ(damaged.Assign(table), 0);
    // A long stands under the cell's tag 3, where its kind is stored as a short.
    EXPECT_EQ(ReadHex(damaged, "63 f3 30 03 00 00 00 01 6f ff 6f ff"), ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(damaged.IsEmpty());
}

TEST(XpTableTest, EqualityCountsGridLinesOnlyByNumber) {
    XpTable a;
    XpTable b;
    Build(a, 2, 2);
    Build(b, 2, 2);
    // The line goes from its default width of 1 to 3, yet the tables stay equal. IsEqual therefore
    // cannot tell whether the lines of two tables match.
    ASSERT_EQ(b.GetColumnGrids().Get(1)->SetWidth(3), 0);
    EXPECT_TRUE(a.IsEqual(b));
    b.GetCellAt(1, 1)->SetType(2);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(XpTableTest, AssignReportsAnElementThatCannotBeCopied) {
    XpTable table;
    Build(table, 3, 3);
    XpTable copy;
    ASSERT_EQ(copy.Assign(table), 0);
    EXPECT_TRUE(copy.IsEqual(table));
    int32_t rc = 0;
    {
        // Enough for the rows, columns and grid lines, not for all nine cells.
        psys::ScopedAllocFailure failing(16);
        rc = copy.Assign(table);
    }
    EXPECT_EQ(rc, ZTErr::ALLOCERR);
    // The copy was equal before the failed call and no longer is: unlike a move, Assign does not
    // keep the old state when it fails.
    EXPECT_FALSE(copy.IsEqual(table));
}

TEST(XpTableTest, CellRefsAndSlugsByRef) {
    XpTable table;
    Build(table, 2, 2);
    table.GetCellAt(1, 0)->SetType(2);
    IxUIDRefList refs;
    ASSERT_EQ(table.CollectCellRefs(refs, 2), 0);
    ASSERT_EQ(refs.GetCount(), 1);
    EXPECT_EQ(refs.GetAt(0)->GetId(), 2);
    // The list is replaced, not extended: the picture cell's ref 2 is gone and the text cells 1, 3
    // and 4 are in it.
    ASSERT_EQ(table.CollectCellRefs(refs, 1), 0);
    EXPECT_EQ(refs.GetCount(), 3);
    IxUIDRefList in;
    ASSERT_EQ(in.Add(IxUIDRef(0, 4)), 0);
    ASSERT_EQ(in.Add(IxUIDRef(0, 99)), 0);
    // This call appends instead. Ref 99 belongs to no cell, and 4 is added although the list
    // already has it, so three become four.
    ASSERT_EQ(table.CollectCellRefsIn(in, refs), 0);
    EXPECT_EQ(refs.GetCount(), 4);
    EXPECT_EQ(table.FindCell(IxUIDRef(0, 4)), table.GetCellAt(1, 1));

    IxBoxNameSlug name(ZTWString(u"Total"), 1);
    int32_t found = -1;
    ASSERT_EQ(table.SetCellSlug(IxUIDRef(0, 3), name, found), 0);
    EXPECT_EQ(found, 1);
    // An unknown ref is not an error: the call returns 0 and only found tells that no slug was
    // set.
    ASSERT_EQ(table.SetCellSlug(IxUIDRef(0, 99), name, found), 0);
    EXPECT_EQ(found, 0);
    IxBoxNameSlug read;
    EXPECT_TRUE(table.GetCellSlug(IxUIDRef(0, 3), read));
    EXPECT_EQ(read.GetName(), ZTWString(u"Total"));
    EXPECT_FALSE(table.GetCellSlug(IxUIDRef(0, 4), read));
}

TEST(XpTableTest, MergeFromCopiesCellContentOfTheSameStructure) {
    XpTable source;
    Build(source, 2, 2);
    source.GetCellAt(1, 1)->SetType(2);
    source.GetCellAt(1, 1)->GetAttributes().SetIdName(XpTableCell::kFullPathId, 0, ZTWString(u"a.tif"));
    IxBoxNameSlug name(ZTWString(u"Logo"), 1);
    ASSERT_EQ(source.GetCellAt(1, 1)->SetSlug(name), 0);
    XpTable target;
    Build(target, 2, 2);
    target.GetCellAt(1, 1)->SetType(2);
    ASSERT_EQ(target.MergeFrom(source, 4), 0);
    EXPECT_EQ(target.GetCellAt(1, 1)->GetBoxName(), ZTWString(u"Logo"));
    ZTWString path;
    target.GetCellAt(1, 1)->GetAttributes().GetName(XpTableCell::kFullPathId, path);
    EXPECT_EQ(path, ZTWString(u"a.tif"));
    EXPECT_EQ(target.GetCellAt(1, 1)->GetId(), 4);

    // A source short of cells (a damaged stored table) is refused before any cell is copied.
    IxBoxNameSlug other(ZTWString(u"Other"), 1);
    // The slug is set in the first cell, ahead of the gap, so a merge that copied before checking
    // would leave it in the target.
    ASSERT_EQ(source.GetCellAt(0, 0)->SetSlug(other), 0);
    // Three cells remain in a grid of 2 x 2.
    source.GetCells().DeleteItemAt(3);
    EXPECT_EQ(target.MergeFrom(source, 4), ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(target.GetCellAt(0, 0)->GetBoxName().IsEmpty());
}

TEST(XpTableTest, MergeFromATableOfAnotherStructureChangesNoCell) {
    testsupport::ErrorRecorder errors;
    shippedtexts::ShippedMessages texts(3, 30010);
    // The detail texts compared below come from the loaded messages.
    ASSERT_EQ(texts.loaded, 0);
    XpTable source;
    Build(source, 2, 3);
    // Every source cell has a slug while the targets have none, so a single copied cell would make
    // the target differ from its earlier state.
    IxBoxNameSlug name(ZTWString(u"Logo"), 1);
    for (int32_t i = 0; i < source.GetCellCount(); ++i)
        ASSERT_EQ(source.GetCell(i)->SetSlug(name), 0);

    const struct {
        int32_t columns, rows;
        std::function<void(XpTable &)> change;
        std::string detail;
    } cases[] = {
        {3, 3, nullptr, "Number of columns in table differs between source and target."},
        {2, 2, nullptr, "Number of rows in table differs between source and target."},
        {2, 3, [](XpTable &t) { t.GetCellAt(1, 2)->SetType(2); },
         "Different content type (text, image) in a table cell."},
        {2, 3, [](XpTable &t) { ASSERT_EQ(t.Merge(0, 1, 1, 2), 0); },
         "Different number of combined rows in a table cell."},
        {2, 3, [](XpTable &t) { ASSERT_EQ(t.Merge(0, 2, 2, 1), 0); },
         "Different number of combined columns in a table cell."},
    };
    // Some differences lie in the last row only, so the whole structure has to be compared before
    // the first cell is copied.
    for (const auto &c : cases) {
        XpTable target;
        Build(target, c.columns, c.rows);
        // The first two cases differ by size alone and have no change function; calling an empty
        // one would throw.
        if (c.change)
            c.change(target);
        // Taken after the change, so that it holds exactly what the merge is given.
        XpTable before;
        ASSERT_EQ(before.Assign(target), 0);
        EXPECT_EQ(target.MergeFrom(source, 0), IxErr::LAYDONTMATCH) << c.detail;
        EXPECT_EQ(errors.Detail(IxErr::LAYDONTMATCH), c.detail);
        EXPECT_TRUE(target.IsEqual(before)) << c.detail;
    }
}

} // namespace xp_table_test

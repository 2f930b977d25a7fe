/*
 * Exercises the host table model, in which the cells form one flat list in row order beside
 * separate lists of columns and rows. A merged area is held as spans on its top left cell, so the
 * tests follow what merging, inserting, deleting, moving and compacting do to spans, text and
 * sizes. Label writes each cell's starting position into its text, which lets later checks see
 * where a cell ended up. The last tests share a filled table that is written to hex and read back,
 * altered or damaged first. Grid calls can return 0 without changing anything, so counts and spans
 * are checked besides the result.
 */
#include "host/values/text/IxTabObjInImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/text/InTableAttributes.h"
#include "ix/objects/IxAttributeLong.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxNameSlug.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_tab_obj_in_impl_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

// The text pointer can be null, and a u16string must not be built from null, so an empty literal
// takes its place. The length comes from the text and not from a search for a terminator.
std::u16string TextOf(const InTableCell *cell) {
    ZTWString text = cell->thread.GetText();
    return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
}

// Replaces the text: without Clear, AppendText would add to what the cell already holds. A failed
// ASSERT returns from this helper only, not from the test that called it.
void SetText(IxTabObjInImpl &table, int32_t column, int32_t row, const char16_t *text) {
    InTableCell *cell = table.GetCellAt(column, row);
    ASSERT_NE(cell, nullptr);
    cell->thread.Clear();
    ASSERT_EQ(cell->thread.AppendText(ZTWString(text)), 0);
}

// A table whose every cell says where it started: "c,r".
void Label(IxTabObjInImpl &table) {
    for (int32_t r = 0; r < table.GetRowCount(); ++r)
        for (int32_t c = 0; c < table.GetColumnCount(); ++c) {
            // One character per index, which is a digit only from 0 to 9, so labelled tables must
            // stay within ten columns and ten rows. Column 2 of row 1 gets "2,1".
            std::u16string label = std::u16string(1, char16_t(u'0' + c)) + u"," + char16_t(u'0' + r);
            SetText(table, c, r, label.c_str());
        }
}

// Takes the first character of each label, the column the cell started in. After column 0 of four
// has moved to the end this gives "1230". An empty cell adds nothing, so the result is then
// shorter than the row.
std::u16string RowOrder(IxTabObjInImpl &table, int32_t row) {
    std::u16string out;
    for (int32_t c = 0; c < table.GetColumnCount(); ++c)
        out += TextOf(table.GetCellAt(c, row)).substr(0, 1);
    return out;
}

TEST(IxTabObjInImplTest, CreateMakesTheGridAndTheAccessorsStayInIt) {
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(3, 2, 50.0, 10.0), 0);
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.cells.GetCount(), 6);
    EXPECT_EQ(table.GetWidth(), 150.0);
    EXPECT_EQ(table.GetHeight(), 20.0);
    // Row 1 times 3 columns plus column 2 gives 5, the last of the six cells.
    EXPECT_EQ(table.GetCellIndex(2, 1), 5);
    EXPECT_EQ(table.GetCellAt(2, 1), table.GetCell(5));
    // The defaults do not follow the sizes given to Create. They are what a size of 0 falls back
    // to, as later tests show for inserted rows and columns.
    EXPECT_EQ(table.GetDefaultColumnWidth(), 20.0);
    EXPECT_EQ(table.GetDefaultRowHeight(), 20.0);

    EXPECT_EQ(table.GetCell(-1), nullptr);
    EXPECT_EQ(table.GetCell(6), nullptr);
    // Column and row have to be checked one by one, not just the resulting index: (3, 0) would
    // work out as index 3, the first cell of row 1, and (-1, 1) as index 2, the last cell of row
    // 0.
    EXPECT_EQ(table.GetCellAt(3, 0), nullptr);
    EXPECT_EQ(table.GetCellAt(0, 2), nullptr);
    EXPECT_EQ(table.GetCellAt(-1, 1), nullptr);
    EXPECT_EQ(table.GetColumnWidth(3), 0.0);
    EXPECT_EQ(table.GetRowHeight(-1), 0.0);
    // A column outside the grid also gives 0, so the result does not tell a caller whether a width
    // was set.
    EXPECT_EQ(table.SetColumnWidth(7, 5.0), 0);
    EXPECT_EQ(table.GetWidth(), 150.0);

    ASSERT_EQ(table.SetColumnWidth(1, 30.0), 0);
    EXPECT_EQ(table.GetColumnWidth(1), 30.0);
    // The width is kept as a column attribute as well, as the host reads it.
    EXPECT_NE(InTableAttributes::Find(table.columns.GetAt(1)->attributes, InTableCol::kWidthAttribute), nullptr);
}

TEST(IxTabObjInImplTest, MergedAreaHidesItsCellsAndRefusesOverlaps) {
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(3, 3, 20.0, 20.0), 0);
    Label(table);
    EXPECT_TRUE(table.CanMergeCells(0, 0, 2, 2));
    ASSERT_EQ(table.MergeCells(0, 0, 2, 2), 0);
    const InTableCell *anchor = table.GetCellAt(0, 0);
    EXPECT_EQ(anchor->columnSpan, 2);
    EXPECT_EQ(anchor->rowSpan, 2);
    EXPECT_EQ(TextOf(anchor), u"0,0");
    // The other cells of the area are cleared.
    EXPECT_TRUE(table.GetCellAt(1, 1)->IsEmpty());
    EXPECT_EQ(TextOf(table.GetCellAt(2, 1)), u"2,1");

    // Free means not hidden under another cell's area. The anchor (0, 0) therefore counts as free
    // although it carries the spans, while (1, 0) and (1, 1) do not.
    EXPECT_FALSE(table.IsCellFree(1, 1));
    EXPECT_FALSE(table.IsCellFree(1, 0));
    EXPECT_TRUE(table.IsCellFree(0, 0));
    EXPECT_TRUE(table.IsCellFree(2, 2));

    int32_t fc = -1, fr = -1, lc = -1, lr = -1;
    // Asked through a hidden cell, the call reports the whole area. The last column and row are
    // inclusive, so 2 by 2 from (0, 0) ends at 1, 1. Without an area it returns false but still
    // fills in the cell's own position, here 2, 2 twice.
    EXPECT_TRUE(table.GetCellSpan(1, 1, fc, fr, lc, lr));
    EXPECT_EQ((std::vector<int32_t>{fc, fr, lc, lr}), (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_FALSE(table.GetCellSpan(2, 2, fc, fr, lc, lr));
    EXPECT_EQ((std::vector<int32_t>{fc, fr, lc, lr}), (std::vector<int32_t>{2, 2, 2, 2}));

    struct Area {
        int32_t c, r, n, m;
        bool can;
    };
    // Start column, start row, column count, row count and expected answer, on a 3 by 3 grid where
    // (0, 0) to (1, 1) is merged. For example {2, 0, 2, 1} needs columns 2 and 3, but the last
    // column is 2.
    const Area areas[] = {
        {1, 1, 2, 2, false}, // touches the merged area
        {1, 0, 2, 1, false}, // starts on a hidden cell
        {2, 0, 1, 3, true},  // beside it
        {0, 2, 3, 1, true},  // below it
        {2, 2, 1, 1, false}, // one cell
        {2, 0, 2, 1, false}, // leaves the grid
        {2, 0, 0, 2, false}, // no columns
    };
    for (const Area &a : areas)
        EXPECT_EQ(table.CanMergeCells(a.c, a.r, a.n, a.m) != 0, a.can) << a.c << "," << a.r << " " << a.n << "x" << a.m;

    ZTKeyArr group;
    // The group lists the columns that an area ties to the given one, in rising order and
    // including the column itself. Column 2 lies under no area, so the last call returns false.
    EXPECT_TRUE(table.GetMergedColumns(1, group));
    ASSERT_EQ(group.GetCount(), 2);
    EXPECT_EQ(group.GetAt(0), 0);
    EXPECT_EQ(group.GetAt(1), 1);
    EXPECT_FALSE(table.GetMergedColumns(2, group));
}

TEST(IxTabObjInImplTest, RowsOfDifferentKindsDoNotMerge) {
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(2, 2, 20.0, 20.0), 0);
    // Rows 0 and 1 now differ in kind, so an area across both is refused while one inside row 0 is
    // still allowed.
    table.rows.GetAt(0)->rowKind = 1;
    EXPECT_FALSE(table.CanMergeCells(0, 0, 2, 2));
    EXPECT_TRUE(table.CanMergeCells(0, 0, 2, 1));
    EXPECT_EQ(table.CountRowsOfKind(1), 1);
    EXPECT_EQ(table.CountRowsOfKind(0), 1);
}

TEST(IxTabObjInImplTest, UnmergeTakesApartOnlyTheAreaThatCoversTheCell) {
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(3, 3, 20.0, 20.0), 0);
    ASSERT_EQ(table.MergeCells(0, 0, 2, 1), 0);
    // (1, 1) shares a column with the area but lies outside it.
    ASSERT_EQ(table.UnmergeCell(1, 1), 0);
    EXPECT_EQ(table.GetCellAt(0, 0)->columnSpan, 2);
    // (1, 0) is a hidden cell of the area; naming it is enough to set the anchor at (0, 0) back to
    // 1 by 1.
    ASSERT_EQ(table.UnmergeCell(1, 0), 0);
    EXPECT_EQ(table.GetCellAt(0, 0)->columnSpan, 1);
    EXPECT_EQ(table.GetCellAt(0, 0)->rowSpan, 1);
}

TEST(IxTabObjInImplTest, DeletingTheAnchorRowHandsTheAreaDown) {
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(3, 3, 20.0, 20.0), 0);
    Label(table);
    ASSERT_EQ(table.MergeCells(0, 0, 2, 2), 0);
    // Row 0 holds the anchor, so its text and spans must pass to the cell below before the row
    // goes, or the area would be lost. The row span drops from 2 to 1, the column span stays 2,
    // and 2 rows of 3 leave 6 cells.
    ASSERT_EQ(table.DeleteRow(0), 0);
    ASSERT_EQ(table.GetRowCount(), 2);
    ASSERT_EQ(table.cells.GetCount(), 6);
    const InTableCell *anchor = table.GetCellAt(0, 0);
    EXPECT_EQ(TextOf(anchor), u"0,0");
    EXPECT_EQ(anchor->columnSpan, 2);
    EXPECT_EQ(anchor->rowSpan, 1);
    EXPECT_EQ(TextOf(table.GetCellAt(2, 1)), u"2,2");

    // An area from above loses the deleted row.
    ASSERT_EQ(table.MergeCells(2, 0, 1, 2), 0);
    // The area starts in row 0, so its anchor survives and only the row span shrinks, from 2 to 1.
    ASSERT_EQ(table.DeleteRow(1), 0);
    EXPECT_EQ(table.GetCellAt(2, 0)->rowSpan, 1);
    // Outside the grid nothing happens.
    EXPECT_EQ(table.DeleteRow(5), 0);
    EXPECT_EQ(table.GetRowCount(), 1);
}

TEST(IxTabObjInImplTest, DeletingTheAnchorColumnHandsTheAreaRight) {
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(3, 2, 20.0, 20.0), 0);
    Label(table);
    ASSERT_EQ(table.MergeCells(0, 0, 3, 2), 0);
    // The anchor's column goes, so the cell to its right takes over text and spans: the column
    // span becomes 3 - 1 = 2 and the row span stays 2.
    ASSERT_EQ(table.DeleteColumn(0), 0);
    ASSERT_EQ(table.GetColumnCount(), 2);
    const InTableCell *anchor = table.GetCellAt(0, 0);
    EXPECT_EQ(TextOf(anchor), u"0,0");
    EXPECT_EQ(anchor->columnSpan, 2);
    EXPECT_EQ(anchor->rowSpan, 2);
    // This column lies inside the area but does not hold the anchor, so only the column span
    // falls, to 1. One column of two rows leaves 2 cells.
    ASSERT_EQ(table.DeleteColumn(1), 0);
    EXPECT_EQ(table.GetCellAt(0, 0)->columnSpan, 1);
    EXPECT_EQ(table.cells.GetCount(), 2);
}

TEST(IxTabObjInImplTest, InsertingInFrontOfAnAnchorMovesTheAnchorUp) {
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(3, 3, 20.0, 20.0), 0);
    Label(table);
    ASSERT_EQ(table.MergeCells(0, 0, 2, 2), 0);
    // The new row goes above the area, yet the area takes it in: the row span becomes 2 + 1 = 3,
    // and the new cell at (0, 0) receives the text and spans. The old anchor, now at (0, 1), must
    // be emptied and reset to 1 by 1, since spans left on it would describe a second, overlapping
    // area.
    ASSERT_EQ(table.InsertRowAt(0, 15.0), 0);
    ASSERT_EQ(table.GetRowCount(), 4);
    ASSERT_EQ(table.cells.GetCount(), 12);
    const InTableCell *anchor = table.GetCellAt(0, 0);
    EXPECT_EQ(anchor->rowSpan, 3);
    EXPECT_EQ(anchor->columnSpan, 2);
    EXPECT_EQ(TextOf(anchor), u"0,0");
    const InTableCell *old = table.GetCellAt(0, 1);
    EXPECT_EQ(old->rowSpan, 1);
    EXPECT_EQ(old->columnSpan, 1);
    EXPECT_TRUE(old->thread.IsEmpty());
    EXPECT_EQ(TextOf(table.GetCellAt(2, 1)), u"2,0");
    EXPECT_EQ(table.GetRowHeight(0), 15.0);

    // An anchor further right moves up the same way.
    IxTabObjInImpl right;
    ASSERT_EQ(right.Create(3, 2, 20.0, 20.0), 0);
    Label(right);
    // This area covers columns 1 and 2 only. The new cell in column 0 must stay without a span,
    // and the old (0, 0) just slides down to (0, 1) with its text.
    ASSERT_EQ(right.MergeCells(1, 0, 2, 2), 0);
    ASSERT_EQ(right.InsertRowAt(0, 0.0), 0);
    EXPECT_EQ(right.GetCellAt(1, 0)->rowSpan, 3);
    EXPECT_EQ(right.GetCellAt(1, 0)->columnSpan, 2);
    EXPECT_EQ(TextOf(right.GetCellAt(1, 0)), u"1,0");
    EXPECT_FALSE(right.GetCellAt(1, 1)->HasSpan());
    EXPECT_EQ(TextOf(right.GetCellAt(0, 1)), u"0,0");
    EXPECT_FALSE(right.GetCellAt(0, 0)->HasSpan());

    // At the end: a body row of the default height.
    table.rows.GetAt(3)->rowKind = 2;
    // An index past the end appends, and a height of 0 takes the default of 20. The last row's
    // kind 2 is not passed on, because the new row has no row behind it.
    ASSERT_EQ(table.InsertRowAt(99, 0.0), 0);
    EXPECT_EQ(table.GetRowCount(), 5);
    EXPECT_EQ(table.GetRowHeight(4), 20.0);
    EXPECT_EQ(table.rows.GetAt(4)->rowKind, 0);
    // Within the table the new row takes the kind of the row it goes in front of.
    ASSERT_EQ(table.InsertRowAt(3, 0.0), 0);
    EXPECT_EQ(table.rows.GetAt(3)->rowKind, 2);
}

TEST(IxTabObjInImplTest, InsertingAColumnInsideAnAreaWidensIt) {
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(3, 2, 20.0, 20.0), 0);
    Label(table);
    ASSERT_EQ(table.MergeCells(0, 0, 2, 2), 0);
    // Position 1 falls between the area's columns 0 and 1, so the column span grows from 2 to 3
    // and the anchor stays where it is. The old column 2 is now column 3.
    ASSERT_EQ(table.InsertColumnAt(1, 0.0), 0);
    EXPECT_EQ(table.GetColumnCount(), 4);
    EXPECT_EQ(table.GetCellAt(0, 0)->columnSpan, 3);
    EXPECT_EQ(table.GetColumnWidth(1), 20.0);
    EXPECT_EQ(TextOf(table.GetCellAt(3, 1)), u"2,1");
    // In front of the anchor: the new cell becomes the anchor.
    ASSERT_EQ(table.InsertColumnAt(0, 7.0), 0);
    // The span grows once more, 3 + 1 = 4. The former anchor sits in column 1 and is back to a
    // span of 1.
    EXPECT_EQ(table.GetCellAt(0, 0)->columnSpan, 4);
    EXPECT_EQ(TextOf(table.GetCellAt(0, 0)), u"0,0");
    EXPECT_EQ(table.GetCellAt(1, 0)->columnSpan, 1);

    IxTabObjInImpl noRows;
    // Without rows the insertion is refused, and InsertColumnAt then returns 0 and adds no column.
    EXPECT_FALSE(noRows.CanInsertColumn(0));
    EXPECT_EQ(noRows.InsertColumnAt(0, 5.0), 0);
    EXPECT_EQ(noRows.GetColumnCount(), 0);
}

TEST(IxTabObjInImplTest, MovesColumnsAndRowsWithTheirCells) {
    struct Case {
        int32_t from, to;
        const char16_t *order;
        int32_t newIndex;
    };
    // The target is the index the column has after the move, not a gap in front of a column: 0 to
    // 3 gives "1230" with the column last, and 1 to 2 gives the same order as 2 to 1.
    const Case cases[] = {
        {0, 3, u"1230", 3},
        {3, 0, u"3012", 0},
        {1, 2, u"0213", 2},
        {2, 1, u"0213", 1},
    };
    for (const Case &k : cases) {
        IxTabObjInImpl table;
        ASSERT_EQ(table.Create(4, 2, 20.0, 20.0), 0);
        Label(table);
        // Widths 10, 11, 12 and 13 mark the columns, so the check below shows that the column's
        // own data moved along with its cells.
        for (int32_t c = 0; c < 4; ++c)
            ASSERT_EQ(table.SetColumnWidth(c, 10.0 + c), 0);
        int32_t newIndex = -1;
        ASSERT_EQ(table.MoveColumn(k.from, k.to, newIndex), 0);
        EXPECT_EQ(newIndex, k.newIndex) << k.from << "->" << k.to;
        EXPECT_EQ(RowOrder(table, 0), k.order) << k.from << "->" << k.to;
        EXPECT_EQ(RowOrder(table, 1), k.order);
        EXPECT_EQ(table.GetColumnWidth(newIndex), 10.0 + k.from);
    }

    // A merged pair moves as one, and cannot move into itself.
    IxTabObjInImpl table;
    ASSERT_EQ(table.Create(4, 1, 20.0, 20.0), 0);
    Label(table);
    ASSERT_EQ(table.MergeCells(1, 0, 2, 1), 0);
    EXPECT_FALSE(table.CanMoveColumn(1, 2));
    int32_t newIndex = -1;
    // Column 2 is the second of the merged pair, so the pair takes columns 0 and 1 and newIndex
    // reports the place of the column that was asked for, 1. The old column 0 ends up at 2.
    ASSERT_EQ(table.MoveColumn(2, 0, newIndex), 0);
    EXPECT_EQ(newIndex, 1);
    EXPECT_EQ(TextOf(table.GetCellAt(0, 0)), u"1,0");
    EXPECT_EQ(table.GetCellAt(0, 0)->columnSpan, 2);
    EXPECT_EQ(TextOf(table.GetCellAt(2, 0)), u"0,0");

    IxTabObjInImpl rows;
    ASSERT_EQ(rows.Create(1, 3, 20.0, 20.0), 0);
    Label(rows);
    // The rows 0, 1, 2 become 1, 2, 0. As with columns the target is a final index, so 3 is out of
    // range for three rows.
    ASSERT_EQ(rows.MoveRow(0, 2, newIndex), 0);
    EXPECT_EQ(newIndex, 2);
    EXPECT_EQ(TextOf(rows.GetCellAt(0, 0)), u"0,1");
    EXPECT_EQ(TextOf(rows.GetCellAt(0, 2)), u"0,0");
    EXPECT_FALSE(rows.CanMoveRow(0, 3));
}

TEST(IxTabObjInImplTest, CompactingFoldsTiedColumnsAndRows) {
    IxTabObjInImpl source;
    ASSERT_EQ(source.Create(3, 1, 10.0, 5.0), 0);
    ASSERT_EQ(source.SetColumnWidth(2, 30.0), 0);
    ASSERT_EQ(source.MergeCells(0, 0, 3, 1), 0);
    ZTKeyArr tied;
    // The single row is merged across all three columns, so asking about the middle one yields the
    // whole group. Here 0 means success; the answer is in the list, unlike GetMergedColumns, which
    // returns it.
    ASSERT_EQ(source.GetColumnTieGroup(1, tied), 0);
    EXPECT_EQ(tied.GetCount(), 3);

    IxTabObjInImpl compact;
    // The tied columns fold into one of 10 + 10 + 30 = 50. The area is then a single cell, so its
    // span has to drop to 1 to fit the new grid.
    ASSERT_EQ(compact.CopyCompacted(source), 0);
    EXPECT_EQ(compact.GetColumnCount(), 1);
    EXPECT_EQ(compact.GetRowCount(), 1);
    EXPECT_EQ(compact.GetColumnWidth(0), 50.0);
    EXPECT_EQ(compact.GetCellAt(0, 0)->columnSpan, 1);

    // Two rows tied by every cell, a third row apart; a partly merged column stays.
    IxTabObjInImpl grid;
    ASSERT_EQ(grid.Create(2, 3, 10.0, 4.0), 0);
    Label(grid);
    ASSERT_EQ(grid.SetStyleName(ZTWString(u"Grid")), 0);
    IxNameSlug slug(ZTWString(u"t"));
    ASSERT_EQ(grid.SetSlug(slug), 0);
    ASSERT_EQ(grid.MergeCells(0, 0, 1, 2), 0);
    ASSERT_EQ(grid.MergeCells(1, 0, 1, 2), 0);
    // Rows 0 and 1 are merged in both columns, so they fold into one of 4 + 4 = 8 and the old row
    // 2 becomes row 1, which is why "1,2" is found there. The target still holds the earlier
    // result, so this also shows that the copy replaces the old grid.
    ASSERT_EQ(compact.CopyCompacted(grid), 0);
    EXPECT_EQ(compact.GetRowCount(), 2);
    EXPECT_EQ(compact.GetColumnCount(), 2);
    EXPECT_EQ(compact.GetRowHeight(0), 8.0);
    EXPECT_EQ(compact.GetCellAt(1, 0)->rowSpan, 1);
    EXPECT_EQ(TextOf(compact.GetCellAt(1, 1)), u"1,2");
    EXPECT_EQ(compact.GetStyleName(), ZTWString(u"Grid"));
    EXPECT_EQ(compact.GetSlugCount(), 1);
}

TEST(IxTabObjInImplTest, SlugsOnePerTypeAndRemovedByDefaultData) {
    IxTabObjInImpl table;
    IxNameSlug name(ZTWString(u"first"));
    ASSERT_EQ(table.SetSlug(name), 0);
    IxBoxNameSlug box(ZTWString(u"box"), 2);
    ASSERT_EQ(table.SetSlug(box), 0);
    name.SetName(ZTWString(u"second"));
    // A slug of this type is already stored, so it is replaced in place: the count stays 2 and the
    // name slug keeps index 0.
    ASSERT_EQ(table.SetSlug(name), 0);
    ASSERT_EQ(table.GetSlugCount(), 2);
    // The argument is a slug type and the result its index, with -1 for a type that is not stored.
    EXPECT_EQ(table.FindSlug(2), 0);
    EXPECT_EQ(table.FindSlug(4), 1);
    EXPECT_EQ(table.FindSlug(9), -1);
    EXPECT_EQ(table.GetSlugAt(2), nullptr);

    IxNameSlug back;
    EXPECT_TRUE(table.GetSlug(back));
    EXPECT_EQ(back.GetName(), ZTWString(u"second"));

    IxNameSlug empty;
    // A slug with nothing in it acts as a removal of the stored one of its type; the box slug is
    // untouched.
    ASSERT_EQ(table.SetSlug(empty), 0);
    EXPECT_EQ(table.GetSlugCount(), 1);
    EXPECT_FALSE(table.GetSlug(back));
    IxBoxNameSlug boxBack;
    EXPECT_TRUE(table.GetSlug(boxBack));
    EXPECT_EQ(boxBack.GetCount(), 2);
}

TEST(IxTabObjInImplTest, AttributeSettersChangeInPlace) {
    IxTabObjInImpl table;
    EXPECT_EQ(table.GetStyleName(), ZTWString());
    ASSERT_EQ(table.SetStyleName(ZTWString(u"Price")), 0);
    ASSERT_EQ(table.SetLongAttribute(0xB620, 3), 0);
    ASSERT_EQ(table.SetLongAttribute(0xB620, 4), 0);
    ASSERT_EQ(table.SetStyleName(ZTWString(u"Price list")), 0);
    // Four calls leave two attributes, the style name and 0xB620, because each repeated call finds
    // its attribute and changes the value.
    EXPECT_EQ(table.attributes.GetCount(), 2);
    EXPECT_EQ(table.GetStyleName(), ZTWString(u"Price list"));
    // The cast is unchecked and holds only because this id was set through SetLongAttribute.
    EXPECT_EQ(static_cast<IxAttributeLong *>(table.FindAttribute(0xB620))->GetValue(), 4);
    // Another class under the id is left alone.
    ASSERT_EQ(table.SetRealAttribute(0xB620, 1.5), 0);
    // The setter returned 0 although nothing was written, so a caller who needs to know has to
    // look at the attribute itself.
    EXPECT_EQ(table.FindAttribute(0xB620)->GetType(), IxAttributeType::Long);
}

TEST(IxTabObjInImplTest, HandlesReachTheCellTextThroughHostStories) {
    // Cell text passes in and out as story handles, so the story family has to be in place along
    // with the table family before a handle of kind 1 is made.
    testsupport::ScopedSlot stories(IxStoryHostSlot, IxStoryInImplFamily);
    testsupport::ScopedSlot tables(IxTabObjHostSlot, IxTabObjInImplFamily);
    IxTabObj table(1);
    ASSERT_NE(table.GetImpl(), nullptr);
    ASSERT_EQ(table.Create(2, 1, 0.0, 0.0), 0);
    // Both sizes were given as 0, so each of the two columns takes the default of 20.
    EXPECT_EQ(table.GetWidth(), 40.0);
    IxStory story(1);
    ASSERT_EQ(story.AppendText(ZTWString(u"cell")), 0);
    ASSERT_EQ(table.SetCellStory(1, 0, story), 0);
    const auto *impl = static_cast<const IxTabObjInImpl *>(table.GetImpl());
    EXPECT_EQ(TextOf(impl->GetCellAt(1, 0)), u"cell");

    IxStory back(1);
    ASSERT_EQ(table.GetCellStory(1, 0, back), 0);
    EXPECT_EQ(back.GetText(), ZTWString(u"cell"));
    // Outside the grid, and with a story of no host kind, nothing moves.
    EXPECT_EQ(table.SetCellStory(2, 0, story), 0);
    IxStory none(2);
    EXPECT_EQ(table.GetCellStory(1, 0, none), 0);
    EXPECT_EQ(none.GetText(), ZTWString());

    IxTabObj copy(table);
    // Handles compare by content: the copy equals its source until its own column width is
    // changed.
    EXPECT_FALSE(copy != table);
    ASSERT_EQ(copy.SetColumnWidth(0, 5.0), 0);
    EXPECT_TRUE(copy != table);
}

// A table as a document keeps it: merged cells with text, attributes and slugs.
class IxTabObjInImplStreamTest : public ::testing::Test {
protected:
    // Leaves a 3 by 2 grid with six cells, columns 0 and 1 merged in row 0 only, two table
    // attributes and one slug. The tests below rely on these numbers, such as index 5 being the
    // last cell.
    void SetUp() override {
        ASSERT_EQ(table.Create(3, 2, 40.0, 12.0), 0);
        Label(table);
        ASSERT_EQ(table.MergeCells(0, 0, 2, 1), 0);
        table.rows.GetAt(0)->rowKind = 1;
        ASSERT_EQ(table.SetStyleName(ZTWString(u"Basic")), 0);
        InColorData color;
        ASSERT_EQ(table.SetColorAttribute(0xB650, ZTWString(u"Red"), color), 0);
        ASSERT_EQ(table.GetCellAt(2, 1)->SetCellStyleName(ZTWString(u"Cell")), 0);
        IxNameSlug slug(ZTWString(u"k"));
        ASSERT_EQ(table.SetSlug(slug), 0);
    }

    // Reading a colour attribute back needs this maker. Declared ahead of the table, it is set
    // before the table is built and outlives it.
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    IxTabObjInImpl table;
};

TEST_F(IxTabObjInImplStreamTest, StreamsBackEqualAfterBuildingMergingCompactingAndMoving) {
    IxTabObjInImpl back;
    ASSERT_EQ(ReadHex(back.value, WriteHex(table.value)), 0);
    EXPECT_TRUE(back == table);

    IxTabObjInImpl compact;
    // Row 1 has separate cells in columns 0 and 1, so nothing folds and there is still a column 2
    // to move.
    ASSERT_EQ(compact.CopyCompacted(table), 0);
    int32_t newIndex = 0;
    ASSERT_EQ(compact.MoveColumn(2, 0, newIndex), 0);
    EXPECT_EQ(newIndex, 0);
    ASSERT_EQ(compact.InsertRowAt(1, 9.0), 0);
    IxTabObjInImpl again;
    ASSERT_EQ(ReadHex(again.value, WriteHex(compact.value)), 0);
    EXPECT_TRUE(again == compact);
    EXPECT_FALSE(again == table);

    // The copy owns its own cells.
    IxTabObjInImpl copy(table);
    EXPECT_TRUE(copy == table);
    SetText(copy, 2, 1, u"x");
    EXPECT_FALSE(copy == table);
}

TEST_F(IxTabObjInImplStreamTest, BeginsWithTheLibraryMarker) {
    const std::string hex = WriteHex(table.value);
    // Tag 0xFFE as 8-bit text, "INDESIGN".
    EXPECT_NE(hex.find("49 4e 44 45 53 49 47 4e"), std::string::npos);
    IxTabObjInImpl empty;
    // The stored form and the table answer differently: a table without a grid still has something
    // to write, yet counts as empty.
    EXPECT_FALSE(empty.value.IsEmpty());
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(IxTabObjInImplStreamTest, DropsAttributesOfUnknownKinds) {
    IxTabObjInImpl back;
    {
        // Without the colour class the colour attribute cannot be made.
        testsupport::ScopedSlot<IxAttributeMaker> none{InAttributeColorMakerSlot};
        // Writing works without the maker; only reading needs it. The read still returns 0, so one
        // attribute that cannot be made costs only itself: of the two, the style name stays, and
        // all six cells arrive.
        ASSERT_EQ(ReadHex(back.value, WriteHex(table.value)), 0);
    }
    EXPECT_EQ(back.attributes.GetCount(), 1);
    EXPECT_EQ(back.GetStyleName(), ZTWString(u"Basic"));
    EXPECT_EQ(back.cells.GetCount(), 6);
}

TEST_F(IxTabObjInImplStreamTest, RefusesAGridWhoseCellsDoNotFill) {
    // A stored table one cell short of rows x columns, and one with a cell too many.
    for (int32_t change : {-1, +1}) {
        // The copy has 3 columns and 2 rows, so five or seven cells contradict the six the grid
        // needs.
        IxTabObjInImpl broken(table);
        if (change < 0)
            broken.cells.DeleteAt(5);
        else
            ASSERT_EQ(broken.cells.Add(psys::New<InTableCell>()), 0);
        IxTabObjInImpl back;
        EXPECT_EQ(ReadHex(back.value, WriteHex(broken.value)), ZTErr::SQL_BLSTRUCT);
        // A refused read leaves no partly filled table behind, and the error is kept on the value
        // as well as returned.
        EXPECT_TRUE(back.IsEmpty());
        EXPECT_EQ(back.value.GetError(), ZTErr::SQL_BLSTRUCT);
    }
}

TEST_F(IxTabObjInImplStreamTest, GridChangesLeaveABrokenGridAlone) {
    // Built run by run with a cell missing: nothing walks past the cells.
    table.cells.DeleteAt(5);
    // (2, 1) is within the column and row counts, but its index 5 has no cell behind it, so the
    // list length has to be checked too.
    EXPECT_EQ(table.GetCellAt(2, 1), nullptr);
    // With five cells instead of six, positions worked out from columns and rows no longer match
    // the list. Each change therefore returns 0 and leaves the counts as they were.
    EXPECT_EQ(table.DeleteRow(0), 0);
    EXPECT_EQ(table.InsertRowAt(0, 0.0), 0);
    EXPECT_EQ(table.InsertColumnAt(1, 0.0), 0);
    EXPECT_EQ(table.DeleteColumn(0), 0);
    EXPECT_FALSE(table.CanMergeCells(1, 1, 2, 1));
    EXPECT_FALSE(table.CanMoveColumn(0, 2));
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.cells.GetCount(), 5);
    EXPECT_TRUE(table.IsCellFree(2, 0));
    EXPECT_FALSE(table.IsCellFree(2, 1));
}

TEST_F(IxTabObjInImplStreamTest, SpansBeyondTheGridAreCutAtItsEdge) {
    // From (2, 0) only one column and two rows are left in the 3 by 2 grid, so spans of 50 and 40
    // count as 1 and 2, and the area ends at column 2, row 1.
    table.GetCellAt(2, 0)->columnSpan = 50;
    table.GetCellAt(2, 0)->rowSpan = 40;
    IxTabObjInImpl back;
    ASSERT_EQ(ReadHex(back.value, WriteHex(table.value)), 0);
    int32_t fc = 0, fr = 0, lc = 0, lr = 0;
    EXPECT_TRUE(back.GetCellSpan(2, 1, fc, fr, lc, lr));
    EXPECT_EQ(lc, 2);
    EXPECT_EQ(lr, 1);
    ZTKeyArr group;
    // Cut to one column, the area ties column 2 to no other, while its two rows still form a
    // group.
    EXPECT_FALSE(back.GetMergedColumns(2, group));
    EXPECT_TRUE(back.GetMergedRows(0, group));
    EXPECT_EQ(group.GetCount(), 2);
    IxTabObjInImpl compact;
    EXPECT_EQ(compact.CopyCompacted(back), 0);
}

} // namespace ix_tab_obj_in_impl_test

// A table box from start to end: grid editing around and across a merged area, the stored form,
// look-up by name, and the content merge into boxes of the same and of another structure.
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/names/XpBoxNameInfoArr.h"
#include "interchange/xp/names/XpBoxNames.h"
#include "interchange/xp/tables/XpTable.h"
#include "ix/core/IxTexts.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/interchange/xp/XpRecordBytes.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace xp_table_box_test {

// Rows separated by "|", each cell as its spans "columns x rows", a covered cell as ".".
std::string Spans(const XpTable &table) {
    std::string out;
    for (int32_t r = 0; r < table.GetRowCount(); ++r) {
        if (r > 0)
            out += "|";
        for (int32_t c = 0; c < table.GetColumnCount(); ++c) {
            const XpTableCell *cell = table.GetCellAt(c, r);
            out += c > 0 ? " " : "";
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

// The table's invariants: a cell per grid position and a grid line around every row and column.
void ExpectWhole(const XpTable &table) {
    EXPECT_EQ(table.GetCellCount(), table.GetRowCount() * table.GetColumnCount());
    EXPECT_EQ(table.GetRowGrids().GetCount(), table.GetRowCount() + 1);
    EXPECT_EQ(table.GetColumnGrids().GetCount(), table.GetColumnCount() + 1);
}

// Cells without ids get the next free ones, as the table object gives new cells theirs.
void NumberNewCells(XpTable &table, int64_t &next) {
    for (int32_t i = 0; i < table.GetCellCount(); ++i)
        if (table.GetCell(i)->GetId() == 0)
            table.GetCell(i)->SetId(next++);
}

TEST(XpTableBoxTest, ATableBoxEditedStoredFoundByNameAndMerged) {
    testsupport::ErrorRecorder errors;
    shippedtexts::ShippedMessages texts(3, 30010);
    ASSERT_EQ(texts.loaded, 0);

    XpBox box;
    box.SetRef(IxUIDRef(0, 1000));
    ASSERT_EQ(box.SetBoxName(ZTWString(u"Price table")), 0);
    XpTable &table = box.GetTable();
    ASSERT_EQ(table.Init(3, 3, 50, 20), 0);
    int64_t next = 1;
    NumberNewCells(table, next);
    ASSERT_EQ(table.Merge(1, 1, 2, 2), 0);
    ASSERT_EQ(Spans(table), "1x1 1x1 1x1|1x1 2x2 .|1x1 . .");

    // Around the area: a row above and a column to the left move it; across it: a row and a
    // column inside it enlarge it, and deleting them shrinks it again.
    ASSERT_EQ(table.InsertRow(0, 25), 0);
    ASSERT_EQ(table.InsertColumn(0, 30), 0);
    NumberNewCells(table, next);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1 1x1|1x1 1x1 1x1 1x1|1x1 1x1 2x2 .|1x1 1x1 . .");
    ASSERT_EQ(table.InsertRow(3, 0), 0);
    ASSERT_EQ(table.InsertColumn(3, 0), 0);
    NumberNewCells(table, next);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1 1x1 1x1|1x1 1x1 1x1 1x1 1x1|1x1 1x1 3x3 . .|1x1 1x1 . . .|1x1 1x1 . . .");
    ExpectWhole(table);
    // Deleting the origin's row and column hands the area to the cells below and right of it.
    ASSERT_EQ(table.DeleteRow(2), 0);
    ASSERT_EQ(table.DeleteColumn(2), 0);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1 1x1|1x1 1x1 1x1 1x1|1x1 1x1 2x2 .|1x1 1x1 . .");
    ASSERT_EQ(table.DeleteRow(0), 0);
    ExpectWhole(table);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1 1x1|1x1 1x1 2x2 .|1x1 1x1 . .");

    // Merge and unmerge a second area, then move a column past the first one.
    ASSERT_TRUE(table.CanMerge(0, 1, 2, 2));
    ASSERT_EQ(table.Merge(0, 1, 2, 2), 0);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1 1x1|2x2 . 2x2 .|. . . .");
    ASSERT_EQ(table.Unmerge(1, 2), 0);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1 1x1|1x1 1x1 2x2 .|1x1 1x1 . .");
    EXPECT_FALSE(table.CanMoveColumn(2, 3));
    int32_t index = -1;
    const int64_t moved = table.GetCellAt(0, 0)->GetId();
    ASSERT_EQ(table.MoveColumn(0, 3, index), 0);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(table.GetCellAt(3, 0)->GetId(), moved);
    EXPECT_EQ(Spans(table), "1x1 1x1 1x1 1x1|1x1 2x2 . 1x1|1x1 . . 1x1");
    ExpectWhole(table);

    // Name one cell and make another a picture cell.
    XpTableCell *named = table.GetCellAt(1, 1);
    IxBoxNameSlug name(ZTWString(u"Offer"), 1);
    ASSERT_EQ(named->SetSlug(name), 0);
    table.GetCellAt(3, 2)->SetType(2);
    table.GetCellAt(3, 2)->GetAttributes().SetIdName(XpTableCell::kFullPathId, 0, ZTWString(u"/img/p.tif"));

    // The stored form reads back equal.
    XpBox back;
    ASSERT_EQ(xprecordbytes::ReadHex(back, xprecordbytes::WriteHex(box)), 0);
    EXPECT_TRUE(back.IsEqual(box));
    EXPECT_TRUE(back.GetTable().IsEqual(table));
    EXPECT_EQ(Spans(back.GetTable()), Spans(table));

    // Found by name: the box, the named cell, and with generated names every cell of the kind.
    XpBoxNameInfoArr list;
    ASSERT_EQ(CollectBoxAndCellNames(back, list, false, -1), 0);
    ASSERT_NE(list.FindByName(ZTWString(u"Price table")), nullptr);
    EXPECT_EQ(list.FindByName(ZTWString(u"Price table"))->ref.GetId(), 1000);
    ASSERT_NE(list.FindByName(ZTWString(u"Offer")), nullptr);
    EXPECT_EQ(list.FindByName(ZTWString(u"Offer"))->ref, named->GetRef());
    EXPECT_EQ(list.GetCount(), 2);
    ASSERT_EQ(CollectBoxAndCellNames(back, list, true, 2), 0);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0).name, ZTWString(u"Image 3 2 1 1"));
    ASSERT_EQ(CollectBoxAndCellNames(back, list, true, 1), 0);
    EXPECT_EQ(list.GetCount(), 11);
    ASSERT_NE(list.FindByName(ZTWString(u"Text 1 1 2 2")), nullptr);
    EXPECT_EQ(list.FindByName(ZTWString(u"Text 1 1 2 2"))->ref, named->GetRef());

    // Merged into a box of the same structure: the cells take the slugs and the picture's path.
    XpBox same;
    ASSERT_EQ(same.Assign(box), 0);
    IxBoxNameSlug empty;
    ASSERT_EQ(same.GetTable().GetCellAt(1, 1)->SetSlug(empty), 0);
    same.GetTable().GetCellAt(3, 2)->GetAttributes().Clear();
    ASSERT_FALSE(same.GetTable().IsEqual(table));
    ASSERT_EQ(same.MergeFrom(box, 4), 0);
    for (int32_t i = 0; i < table.GetCellCount(); ++i) {
        const XpTableCell *cell = same.GetTable().GetCell(i);
        ASSERT_EQ(cell->GetSlugCount(), table.GetCell(i)->GetSlugCount()) << i;
        for (int32_t k = 0; k < cell->GetSlugCount(); ++k)
            EXPECT_EQ(*cell->GetSlugAt(k), *table.GetCell(i)->GetSlugAt(k)) << i;
    }
    EXPECT_EQ(same.GetTable().GetCellAt(1, 1)->GetBoxName(), ZTWString(u"Offer"));
    ZTWString path;
    same.GetTable().GetCellAt(3, 2)->GetAttributes().GetName(XpTableCell::kFullPathId, path);
    EXPECT_EQ(path, ZTWString(u"/img/p.tif"));
    EXPECT_EQ(Spans(same.GetTable()), Spans(table));

    // A box whose table has another structure: 0xA000B with the detail text, no cell changed.
    XpBox other;
    ASSERT_EQ(other.Assign(box), 0);
    ASSERT_EQ(other.GetTable().InsertColumn(99, 0), 0);
    ASSERT_EQ(other.GetTable().GetCellAt(1, 1)->SetSlug(empty), 0);
    XpTable before;
    ASSERT_EQ(before.Assign(other.GetTable()), 0);
    EXPECT_EQ(other.MergeFrom(box, 4), IxErr::LAYDONTMATCH);
    EXPECT_EQ(errors.Detail(IxErr::LAYDONTMATCH), "Number of columns in table differs between source and target.");
    EXPECT_TRUE(other.GetTable().IsEqual(before));
}

} // namespace xp_table_box_test

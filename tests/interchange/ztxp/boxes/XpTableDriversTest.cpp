// The table writer, builder and reader on real tables and real XML.
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/tables/XpTable.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/tables/XpTableGrid.h"
#include "interchange/xp/tables/XpTableRow.h"
#include "interchange/ztxp/boxes/XpTableWriteDriver.h"
#include "interchange/ztxp/boxes/XpXMLTableWriteDriver.h"
#include "interchange/ztxp/drivers/IXpBoxDriver.h"
#include "interchange/ztxp/objects/XpTabObjWriteDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjReadDriver.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace XpTableDriversTest {

TEST(XpXMLTableWriteDriver, WritesSignedFormsAndRefusesAMismatchedEnd) {
    ztxptest::TextOut out;
    XpXMLTableWriteDriver w(&out.writer, nullptr, nullptr);
    ASSERT_EQ(w.BeginRow(0), 0);
    // The row type is written as a signed 8-bit number, so 255 appears as -1.
    ASSERT_EQ(w.SetRowType(255), 0);
    // The open element is a row, so closing a column is refused. Nothing is written and the row
    // stays open, which is why EndRow still succeeds.
    EXPECT_EQ(w.EndCol(), ZTXMLWriterBadEndTag);
    ASSERT_EQ(w.EndRow(), 0);
    // 40000 does not fit a signed 16-bit type and becomes 40000 - 65536 = -25536. The id is 64
    // bits wide, so 2^40 further down is written in full.
    ASSERT_EQ(w.BeginCell(-1, 0, 0, 1, 1, static_cast<int16_t>(40000)), 0);
    ASSERT_EQ(w.EndCell(), 0);
    ASSERT_EQ(w.BeginCell(int64_t(1) << 40, 0, 0, 1, 1, 1), 0);
    ASSERT_EQ(w.EndCell(), 0);
    EXPECT_EQ(out.Str(), "<ztxp:row num=\"0\"><ztxp:type val=\"-1\"/></ztxp:row><ztxp:cell id=\"-1\" left=\"0\" "
                         "top=\"0\" width=\"1\" height=\"1\" type=\"-25536\"/><ztxp:cell id=\"1099511627776\" "
                         "left=\"0\" top=\"0\" width=\"1\" height=\"1\" type=\"1\"/>");
}

TEST(XpTableWriteDriver, PlacesOnlyWhatFallsInsideTheTable) {
    XpTable table;
    XpTableWriteDriver b;
    b.SetTarget(&table);
    ASSERT_EQ(b.BeginTable(0, 0, ZTRealPoint(1.0, 2.0), 1, 0, 1), 0);
    EXPECT_EQ(table.GetCellCount(), 0);
    // There is one grid more than there are rows or columns, so even an empty table has one of
    // each.
    EXPECT_EQ(table.GetRowGrids().GetCount(), 1);
    EXPECT_EQ(table.GetColumnGrids().GetCount(), 1);
    ASSERT_EQ(b.BeginTable(2, 1, ZTRealPoint(1.0, 2.0), 1, 0, 1), 0);
    EXPECT_EQ(table.GetX(), 1.0);
    // A grid of kind 2 selects nothing; a bad row keeps nothing selected.
    ASSERT_EQ(b.BeginGrid(0, 2), 0);
    ASSERT_EQ(b.SetGridShade(5.0), 0);
    ASSERT_EQ(b.EndGrid(), 0);
    // The table has a single row, so row 3 doesn't exist. The call still returns 0, and the height
    // that follows must not fall on row 0, which keeps its 20.0.
    ASSERT_EQ(b.BeginRow(3), 0);
    ASSERT_EQ(b.SetRowHeight(99.0), 0);
    EXPECT_EQ(table.GetRow(0)->GetHeight(), 20.0);
    for (const XpTableGridArr *grids : {&table.GetRowGrids(), &table.GetColumnGrids()})
        for (int32_t i = 0; i < grids->GetCount(); ++i)
            EXPECT_EQ(grids->GetItem(i)->GetAttributes().Find(2), nullptr);
    // A column past the last does not land in the next row.
    ASSERT_EQ(b.BeginCell(5, 2, 0, 1, 1, 2), 0);
    IXpBoxDriver *attrs = nullptr;
    // A cell outside the table still gets a usable driver, so the caller need not check for it.
    // What is stored through it reaches neither a cell nor the table's own attributes.
    ASSERT_EQ(b.GetBoxDriver(attrs), 0);
    ASSERT_EQ(attrs->SetLocked(1), 0);
    ASSERT_EQ(b.ReleaseBoxDriver(), 0);
    ASSERT_EQ(b.EndCell(), 0);
    EXPECT_EQ(table.GetAttributes().GetList().GetCount(), 0);
    EXPECT_EQ(table.GetCellAt(0, 0)->GetId(), 0);
    EXPECT_EQ(table.GetCellAt(1, 0)->GetId(), 0);
    // Outside a cell the box driver stores the table's own attributes.
    ASSERT_EQ(b.GetBoxDriver(attrs), 0);
    ASSERT_EQ(attrs->SetLocked(1), 0);
    ASSERT_EQ(b.ReleaseBoxDriver(), 0);
    EXPECT_EQ(table.GetAttributes().GetList().GetCount(), 1);
}

TEST(XpTableWriteDriver, TheCellCapIsASetting) {
    XpTable table;
    XpTableWriteDriver b;
    b.SetTarget(&table);
    EXPECT_EQ(XpTableWriteDriver::GetMaxCells(), 100000);
    // The cap is inclusive: 1000 * 100 is exactly 100000 and passes, while 1000 * 101 = 101000 is
    // refused.
    EXPECT_EQ(b.BeginTable(1000, 100, ZTRealPoint(), 0, 0, 0), 0);
    EXPECT_EQ(b.BeginTable(1000, 101, ZTRealPoint(), 0, 0, 0), ZTErr::SQL_BLSTRUCT);
    // The refused call leaves no cells behind, not even those of the accepted table before it.
    EXPECT_EQ(table.GetCellCount(), 0);
    // With the cap at 4, 2 * 3 = 6 cells fail and 2 * 2 = 4 pass, so the setting is looked up when
    // a table begins and not just once.
    testsupport::ScopedSetting maxCells(IxSettings().tableWriteMaxCells, 4);
    EXPECT_EQ(b.BeginTable(2, 3, ZTRealPoint(), 0, 0, 0), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(b.BeginTable(2, 2, ZTRealPoint(), 0, 0, 0), 0);
}

TEST(XpXMLTable, ReadsMissingAttributesAsZeroAndCutsKindsToTheirWidth) {
    const std::u16string text =
        u"<ztxp:document><ztxp:tabobj><ztxp:table cols=\"2\" rows=\"2\"><ztxp:other><ztxp:row num=\"1\">"
        u"<ztxp:height val=\"5\"/><ztxp:height val=\"7.5\"/></ztxp:row></ztxp:other><ztxp:grid num=\"1\" "
        u"type=\"257\"><ztxp:style name=\"S\"/></ztxp:grid><ztxp:cell left=\"1\" top=\"1\" type=\"65541\"/>"
        u"</ztxp:table></ztxp:tabobj></ztxp:document>";
    IxTabObjXpImpl object;
    XpTabObjWriteDriver builder;
    builder.SetTarget(&object);
    XpXMLTabObjReadDriver reader(&builder, nullptr, nullptr);
    ASSERT_EQ(reader.ReadString(testsupport::W(text)), 0);
    const XpTable &table = object.GetTable();
    EXPECT_EQ(table.GetX(), 0.0);
    // The row holds two heights, 5 and 7.5, and the later one wins. The row was also found inside
    // the unknown ztxp:other.
    EXPECT_EQ(table.GetRow(1)->GetHeight(), 7.5);
    ZTWString style;
    // Grid type 257 is cut to 8 bits, 257 - 256 = 1, which selects the column grids; the style
    // name is kept under id 6.
    EXPECT_EQ(table.GetColumnGrids().GetItem(1)->GetAttributes().GetName(6, style), 0);
    EXPECT_EQ(testsupport::U(style), u"S");
    const XpTableCell *cell = table.GetCellAt(1, 1);
    // The cell type is cut to 16 bits: 65541 - 65536 = 5.
    EXPECT_EQ(cell->GetType(), 5);
    // A missing size reads as 0 and is not raised to 1.
    EXPECT_EQ(cell->GetWidth(), 0);
    EXPECT_EQ(cell->GetHeight(), 0);

    // A property value is not cut the way the kinds are: 300 for autofit refuses the whole read.
    // The same reader and builder are used again after a successful read.
    const std::u16string bad = u"<ztxp:document><ztxp:tabobj><ztxp:table cols=\"1\" rows=\"1\"><ztxp:row num=\"0\">"
                               u"<ztxp:autofit val=\"300\"/></ztxp:row></ztxp:table></ztxp:tabobj></ztxp:document>";
    EXPECT_EQ(reader.ReadString(testsupport::W(bad)), ZTErr::XML_SYNTAX);
}

} // namespace XpTableDriversTest

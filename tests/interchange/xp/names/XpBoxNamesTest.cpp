/*
 * Checks how names are gathered from tables and boxes into a list whose entries pair a name with
 * the id it belongs to. Build fills a table with cells of known ids, a collector runs over it for
 * one kind, and Entries flattens the list to a string, so names, ids and order are compared at
 * once. Kind 1 selects text, 2 selects pictures and -1 does not filter. Names come from three
 * places: made up from a cell's position and spans, taken from a cell's slug, or set on a box.
 */
#include "interchange/xp/names/XpBoxNames.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/names/XpBoxNameInfoArr.h"
#include "interchange/xp/tables/XpTable.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/interchange/xp/XpRecordBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace xp_box_names_test {

// "name=id" per entry, "; " between them.
std::string Entries(const _XpBoxNameInfoArr &list) {
    std::string out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const ZTWString &name = list.GetAt(i).name;
        // The name is narrowed unit by unit, which keeps it readable for plain ASCII names like
        // those used here.
        out += (i > 0 ? "; " : "") + std::string(name.GetText(), name.GetText() + name.GetLength()) + "=" +
               std::to_string(list.GetAt(i).ref.GetId());
    }
    return out;
}

// Ids are the stored index plus one, and cells are stored row by row. In a 2 by 2 table the cell
// at column 1, row 0 has id 2 and the one at column 0, row 1 has id 3.
void Build(XpTable &table, int32_t columns, int32_t rows) {
    ASSERT_EQ(table.Init(columns, rows, 40, 20), 0);
    for (int32_t i = 0; i < table.GetCellCount(); ++i)
        table.GetCell(i)->SetId(i + 1);
}

TEST(XpBoxNamesTest, GeneratedCellNamesByKind) {
    XpTable table;
    Build(table, 2, 1);
    const struct {
        int32_t kind;
        std::string entries;
    } cases[] = {
        {1, "Text 0 0 1 1=1; Text 1 0 1 1=2"},
        {-1, "Box 0 0 1 1=1; Box 1 0 1 1=2"},
        {2, ""},
    };
    for (const auto &c : cases) {
        XpBoxNameInfoArr list;
        ASSERT_EQ(CollectGeneratedCellNames(table, list, c.kind), 0);
        EXPECT_EQ(Entries(list), c.entries) << c.kind;
    }
    // Column by column, with the origin's spans; a picture cell only for kind 2.
    Build(table, 2, 2);
    // The merge covers one column and two rows. The covered cell at column 0, row 1 still gives a
    // name of its own with spans 1 1, so id 3 stands between 1 and 2.
    ASSERT_EQ(table.Merge(0, 0, 1, 2), 0);
    table.GetCellAt(1, 1)->SetType(2);
    XpBoxNameInfoArr list;
    ASSERT_EQ(CollectGeneratedCellNames(table, list, 1), 0);
    EXPECT_EQ(Entries(list), "Text 0 0 1 2=1; Text 0 1 1 1=3; Text 1 0 1 1=2");
    // Emptied by hand, so the next result holds just the picture names whether or not the
    // collector clears the list itself.
    list.SetSize(0);
    ASSERT_EQ(CollectGeneratedCellNames(table, list, 2), 0);
    EXPECT_EQ(Entries(list), "Image 1 1 1 1=4");
}

TEST(XpBoxNamesTest, AStoredTableWithFewerCellsThanItsGridStops) {
    // One row, two columns, one cell.
    XpTable table;
    ASSERT_EQ(xprecordbytes::ReadHex(table, "63 ef 6f ff 63 f1 6f ff 63 f1 6f ff 63 f3 30 09 00 00 00 07 6f ff 6f ff"),
              0);
    ASSERT_EQ(table.GetCellCount(), 1);
    XpBoxNameInfoArr list;
    // The walk needs a cell for column 1 and finds none, which is reported as a structure error,
    // not as a shorter list with return code 0.
    EXPECT_EQ(CollectGeneratedCellNames(table, list, -1), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(table.GetCellAt(1, 0), nullptr);
}

TEST(XpBoxNamesTest, SlugNamesOnlyForNamedCellsAndLookUpIsCaseSensitive) {
    XpTable table;
    Build(table, 2, 2);
    // Two of the four cells get a slug. Cells 1 and 4 stay without one and must be missing from
    // the results below.
    IxBoxNameSlug price(ZTWString(u"Price"), 1);
    IxBoxNameSlug photo(ZTWString(u"Photo"), 1);
    ASSERT_EQ(table.GetCellAt(1, 0)->SetSlug(price), 0);
    table.GetCellAt(0, 1)->SetType(2);
    ASSERT_EQ(table.GetCellAt(0, 1)->SetSlug(photo), 0);
    // Price at column 1, row 0 comes before Photo at column 0, row 1. Slug names thus follow the
    // stored cell order, unlike generated names, which go column by column.
    const struct {
        int32_t kind;
        std::string entries;
    } cases[] = {{-1, "Price=2; Photo=3"}, {1, "Price=2"}, {2, "Photo=3"}};
    for (const auto &c : cases) {
        XpBoxNameInfoArr list;
        ASSERT_EQ(CollectCellNames(table, list, c.kind), 0);
        EXPECT_EQ(Entries(list), c.entries) << c.kind;
    }
    XpBoxNameInfoArr list;
    ASSERT_EQ(CollectCellNames(table, list, -1), 0);
    ASSERT_NE(list.FindByName(ZTWString(u"Photo")), nullptr);
    EXPECT_EQ(list.FindByName(ZTWString(u"Photo"))->ref.GetId(), 3);
    EXPECT_EQ(list.FindByName(ZTWString(u"photo")), nullptr);
}

TEST(XpBoxNamesTest, BoxNamesOfTheBoxAndItsMembersOfTheKind) {
    XpBox box;
    box.SetRef(IxUIDRef(0, 10));
    box.SetContent(XpBox::kContentText);
    ASSERT_EQ(box.SetBoxName(ZTWString(u"Headline")), 0);
    XpBox picture;
    picture.SetRef(IxUIDRef(0, 11));
    picture.SetContent(XpBox::kContentImage);
    ASSERT_EQ(box.AddMember(picture), 0);
    XpBoxNameInfoArr list;
    // A leftover entry shows that this collector empties the list first: "stale" is gone from the
    // result, and the later calls reuse the same list without a reset.
    ASSERT_EQ(list.AddName(ZTWString(u"stale"), IxUIDRef(0, 1)), 0);
    ASSERT_EQ(CollectBoxNames(box, list, -1), 0);
    // The picture has no name yet and so gives no entry, although kind -1 does not filter it out.
    EXPECT_EQ(Entries(list), "Headline=10");
    // Named, the member is entered after the box; kind 2 takes the member alone.
    ASSERT_EQ(box.GetMembers().GetItem(0)->SetBoxName(ZTWString(u"Logo")), 0);
    ASSERT_EQ(CollectBoxNames(box, list, -1), 0);
    EXPECT_EQ(Entries(list), "Headline=10; Logo=11");
    ASSERT_EQ(CollectBoxNames(box, list, 2), 0);
    EXPECT_EQ(Entries(list), "Logo=11");
}

TEST(XpBoxNamesTest, CellsOfTheBoxTableComeBeforeTheBox) {
    XpBox box;
    box.SetRef(IxUIDRef(0, 10));
    ASSERT_EQ(box.SetBoxName(ZTWString(u"Grid")), 0);
    Build(box.GetTable(), 2, 1);
    IxBoxNameSlug price(ZTWString(u"Price"), 1);
    ASSERT_EQ(box.GetTable().GetCellAt(1, 0)->SetSlug(price), 0);
    // The box's own name Grid is left out for kind 1, because the box holds a table and not text.
    // With -1 it follows its cells. Without generated names, the cell that has no slug drops out.
    const struct {
        bool generated;
        int32_t kind;
        std::string entries;
    } cases[] = {
        {true, 1, "Text 0 0 1 1=1; Text 1 0 1 1=2"},
        {true, -1, "Box 0 0 1 1=1; Box 1 0 1 1=2; Grid=10"},
        {false, -1, "Price=2; Grid=10"},
    };
    for (const auto &c : cases) {
        XpBoxNameInfoArr list;
        ASSERT_EQ(CollectBoxAndCellNames(box, list, c.generated, c.kind), 0);
        EXPECT_EQ(Entries(list), c.entries) << c.kind;
    }
    // A table short of cells: the list is left empty.
    box.GetTable().GetCells().DeleteItemAt(1);
    XpBoxNameInfoArr list;
    // The grid still has two columns but one cell is gone. Neither the name of the remaining cell
    // nor Grid may be left behind by the failed call.
    EXPECT_EQ(CollectBoxAndCellNames(box, list, true, -1), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(XpBoxNamesTest, FormatGeneratedNameByKind) {
    // Kinds 1 to 4 have a word of their own, while -1 and the unknown 7 fall back to Box. The
    // numbers keep the argument order: column, row, column span, row span.
    const struct {
        int32_t kind;
        const char16_t *name;
    } cases[] = {{1, u"Text 2 3 4 5"},  {2, u"Image 2 3 4 5"}, {3, u"Group 2 3 4 5"},
                 {4, u"Table 2 3 4 5"}, {-1, u"Box 2 3 4 5"},  {7, u"Box 2 3 4 5"}};
    for (const auto &c : cases)
        EXPECT_EQ(FormatGeneratedName(c.kind, 2, 3, 4, 5), ZTWString(c.name)) << c.kind;
}

} // namespace xp_box_names_test

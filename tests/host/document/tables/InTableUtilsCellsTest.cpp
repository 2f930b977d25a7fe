// Table queries and cell edits on a host story "Hello snapshot world" with a table anchored
// before "snapshot": rows 12, 24, 12 high, columns 20, 30, 40 wide, the lower right 2 x 2 cells
// merged into one. Cell texts row by row: "a", "bc", "", "d", "merged", "e".
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTableUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/document/documents/common/InTableDocUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "tests/host/StoryRangeDoc.h"
#include "tests/support/TempFolder.h"

namespace in_table_utils_cells_test {

using hostsim::HostTables;
using hostsim::HostText;

// The story, its frame and the document come from the base struct, which is constructed first, so
// the constructor can already anchor the table at index 6, before "snapshot". The helpers take the
// table as a parameter because several tests make further tables or open another document.
struct CellsDoc : hosttest::StoryRangeDoc {
    CellsDoc() { table = MakeTable(6); }
    // The index counts through the whole story text, cell texts included. An index inside a cell
    // therefore nests the new table in that cell.
    UID MakeTable(int32_t at) {
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 24, 12};
        spec.colWidths = {20, 30, 40};
        // The area reads top, left, bottom, right with the last two exclusive: rows 1 and 2,
        // columns 1 and 2. Three of the nine positions are covered, so six cells begin somewhere
        // and six texts follow, "e" belonging to row 2, column 0.
        spec.merged = {GridArea(1, 1, 3, 3)};
        spec.cellTexts = {u"a", u"bc", u"", u"d", u"merged", u"e"};
        const UID made = HostTables::CreateTable(doc, story, at, spec);
        EXPECT_NE(made, kInvalidUID);
        return made;
    }
    // Where the text of the cell beginning at (row, column) starts.
    int32_t CellStart(UID t, int32_t row, int32_t col) {
        IxUIDRef s;
        int32_t first = 0, last = 0, length = 0;
        // The queries take the column before the row, while these helpers and GridAddress take the
        // row first. Swapping the two would go unnoticed for a cell on the diagonal such as (1,
        // 1).
        EXPECT_EQ(InTableDocUtils::GetCellTextRange(Ref(t), col, row, s, first, last, length), 0);
        return first;
    }
    std::u16string CellText(UID t, int32_t row, int32_t col) {
        IxUIDRef s;
        int32_t first = 0, last = 0, length = 0;
        EXPECT_EQ(InTableDocUtils::GetCellTextRange(Ref(t), col, row, s, first, last, length), 0);
        // Cell positions are indices into the text of the whole story, not of the cell, so the
        // range can be cut straight out of the full text.
        return HostText::GetText(doc, story).substr(size_t(first), size_t(length));
    }
    // The real value of a cell's attribute; -1 when the cell carries none of the class.
    double Real(UID t, const GridAddress &at, ClassID cls) {
        // Both steps may come back null: the access when the object has no table attributes, the
        // value when the cell lacks this class. Either way the result is -1, which no test here
        // sets as a value.
        HostInterfacePtr<ITableAttributeAccess> access(doc, t);
        HostInterfacePtr<IAttrTableRealValue> value(
            access ? access->QueryCellAttribute(at, cls, IAttrTableRealValue::kDefaultIID, 0) : nullptr);
        return value ? value->GetRealValue() : -1;
    }
    // Gives the swatch a cell's fill refers to. The fill is a reference to another object and so
    // is read through the resource interface, not through the real value one.
    UID Swatch(UID t, const GridAddress &at) {
        HostInterfacePtr<ITableAttributeAccess> access(doc, t);
        HostInterfacePtr<IAttrTableResourceValue> value(
            access ? access->QueryCellAttribute(at, 0xB63D, IAttrTableResourceValue::kDefaultIID, 0) : nullptr);
        return value ? value->GetUIDValue() : kInvalidUID;
    }
    // Counts the attributes set on the cell itself. An empty list gives 0 and a missing one -1, so
    // an expected 0 also shows that the cell was reached.
    int32_t Count(UID t, const GridAddress &at) {
        HostInterfacePtr<ITableAttributeAccess> access(doc, t);
        const AttributeBossList *list = access ? access->GetCellAttributes(at, 0) : nullptr;
        return list ? list->CountBosses() : -1;
    }
    UID table = kInvalidUID;
};

TEST(InTableUtilsCellsTest, TablesAreFoundByTheRangeTheirAnchorLiesIn) {
    CellsDoc t;
    const UID second = t.MakeTable(17); // before " world", the first table taking 3 characters
    struct Case {
        int32_t first, length, found;
        std::vector<UID> tables;
    };
    // The anchors lie at 6 and 17. Range 7 with length 10 ends at 16 and finds nothing, although
    // it covers the first table's other two characters; one character more reaches 17. For 0 and
    // 100 both tables are listed but the result is still 1: it says whether there are tables, not
    // how many.
    for (const Case &c : {Case{6, 1, 1, {t.table}}, Case{0, 6, 0, {}}, Case{0, 100, 1, {t.table, second}},
                          Case{7, 10, 0, {}}, Case{7, 11, 1, {second}}}) {
        IxUIDRefList found;
        ASSERT_EQ(found.Add(t.Ref(t.frame)), 0); // emptied first
        EXPECT_EQ(InTableDocUtils::GetTables(t.Ref(t.story), c.first, c.length, &found), c.found) << c.first;
        ASSERT_EQ(found.GetCount(), static_cast<int32_t>(c.tables.size())) << c.first;
        for (size_t i = 0; i < c.tables.size(); ++i)
            EXPECT_EQ(*found.GetAt(int32_t(i)), t.Ref(c.tables[i]));
        // The list is optional; without it the call answers the same yes or no.
        EXPECT_EQ(InTableDocUtils::GetTables(t.Ref(t.story), c.first, c.length, nullptr), c.found);
    }
    // A frame is no story, which counts as having no tables and not as an error.
    EXPECT_EQ(InTableDocUtils::GetTables(t.Ref(t.frame), 0, 100, nullptr), 0);
}

TEST(InTableUtilsCellsTest, ATablesTextRangeAndTheTextRangesOfItsCells) {
    CellsDoc t;
    IxUIDRef story;
    int32_t first = 0;
    // The result is the number of characters the table takes in the story's text, here one for
    // each of its three rows.
    EXPECT_EQ(InTableDocUtils::GetTableTextRange(t.Ref(t.table), &story, &first), 3);
    EXPECT_EQ(story, t.Ref(t.story));
    EXPECT_EQ(first, 6);
    // For an object that is no table the outputs are overwritten, not left alone: the story
    // becomes null and the index -1.
    EXPECT_EQ(InTableDocUtils::GetTableTextRange(t.Ref(t.frame), &story, &first), 0);
    EXPECT_TRUE(story.IsNull());
    EXPECT_EQ(first, -1);

    struct Case {
        int32_t row, col;
        std::u16string text;
    };
    for (const Case &c : {Case{0, 1, u"bc"}, Case{1, 1, u"merged"}, Case{2, 0, u"e"}, Case{0, 0, u"a"}})
        EXPECT_EQ(t.CellText(t.table, c.row, c.col), c.text) << c.row << c.col;
    int32_t last = 0, length = 0;
    ASSERT_EQ(InTableDocUtils::GetCellTextRange(t.Ref(t.table), 1, 0, story, first, last, length), 0);
    EXPECT_EQ(story, t.Ref(t.story));
    // The last index is inclusive. For "bc" it is first + 1 with length 2.
    EXPECT_EQ(last, first + 1);
    EXPECT_EQ(length, 2);
    // An empty cell: length 0, first and last the same index.
    ASSERT_EQ(InTableDocUtils::GetCellTextRange(t.Ref(t.table), 2, 0, story, first, last, length), 0);
    // The length has to be taken from its own output: last - first + 1 would give 1 for this empty
    // cell.
    EXPECT_EQ(length, 0);
    EXPECT_GT(first, 0);
    EXPECT_EQ(last, first);
    // No cell begins inside the merged area but at its top left, nor outside the table.
    for (auto [col, row] : std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {1, 2}, {3, 0}, {0, -1}}) {
        // The story is set again before each call so that a null afterwards must come from the
        // call. The pairs are column, then row: {1, 2} is covered by the merged cell, {3, 0} lies
        // right of the last column and {0, -1} above the first row. None of them is an error; the
        // code stays 0, so callers have to look at the story.
        story = t.Ref(t.story);
        ASSERT_EQ(InTableDocUtils::GetCellTextRange(t.Ref(t.table), col, row, story, first, last, length), 0);
        EXPECT_TRUE(story.IsNull());
        EXPECT_EQ(first + last + length, 0);
    }
}

TEST(InTableUtilsCellsTest, TheCellAtATextIndexIsTheOneWhoseTextHoldsIt) {
    CellsDoc t;
    struct Case {
        int32_t index, found, col, row;
    };
    // Cell texts lie behind the primary text at positions that depend on everything before them,
    // so the starts are asked for and not written as numbers.
    const int32_t merged = t.CellStart(t.table, 1, 1), bc = t.CellStart(t.table, 0, 1);
    for (const Case &c :
         {Case{bc, 1, 1, 0}, Case{bc + 2, 1, 1, 0}, Case{merged + 5, 1, 1, 1},
          Case{t.CellStart(t.table, 2, 0), 1, 0, 2}, Case{3, 0, -1, -1}, Case{6, 0, -1, -1}, Case{500, 0, -1, -1}}) {
        // The outputs start with values that no case expects, so a miss has to reset them: the
        // table to null, column and row to -1. Index bc + 2 is the position just behind "bc" and
        // still belongs to the cell, whereas index 6, the table's own anchor, is in the primary
        // text and in no cell.
        IxUIDRef table = t.Ref(t.frame);
        int32_t col = 7, row = 7;
        EXPECT_EQ(InTableDocUtils::GetCellAtTextIndex(t.Ref(t.story), c.index, &table, &col, &row), c.found) << c.index;
        EXPECT_EQ(table, c.found ? t.Ref(t.table) : IxUIDRef()) << c.index;
        EXPECT_EQ(col, c.col) << c.index;
        EXPECT_EQ(row, c.row) << c.index;
    }
    // All three outputs are optional, which leaves a plain test of whether an index lies in a
    // cell.
    EXPECT_EQ(InTableDocUtils::GetCellAtTextIndex(t.Ref(t.story), bc, nullptr, nullptr, nullptr), 1);
}

TEST(InTableUtilsCellsTest, FillAndInsetsGoToTheCellHoldingTheIndex) {
    CellsDoc t;
    const UID sky = hostsim::Swatches::AddColor(t.doc, u"Sky", 0, {0.5, 0.2, 0, 0});
    ASSERT_NE(sky, kInvalidUID);
    const int32_t merged = t.CellStart(t.table, 1, 1);
    // Any index inside the cell's text will do, here the third character of "merged". The tint is
    // passed as a fraction and kept as a percentage: 0.4 becomes 40.
    EXPECT_EQ(InTableDocUtils::SetCellFill(t.Ref(t.story), merged + 2, ZTWString(u"Sky"), 0.4), 0);
    EXPECT_EQ(t.Swatch(t.table, GridAddress(1, 1)), sky);
    EXPECT_DOUBLE_EQ(t.Real(t.table, GridAddress(1, 1), 0xB63E), 40);
    // The merged cell's attributes are those of every address it covers; other cells have none.
    EXPECT_EQ(t.Swatch(t.table, GridAddress(2, 2)), sky);
    EXPECT_EQ(t.Count(t.table, GridAddress(0, 1)), 0);
    // A swatch the document lacks sets the tint alone.
    const int32_t bc = t.CellStart(t.table, 0, 1);
    EXPECT_EQ(InTableDocUtils::SetCellFill(t.Ref(t.story), bc, ZTWString(u"Nowhere"), 0.25), 0);
    // The count of 1 shows that no fill attribute was written. The call still returned 0, so its
    // code does not tell that the swatch is unknown.
    EXPECT_EQ(t.Count(t.table, GridAddress(0, 1)), 1);
    EXPECT_DOUBLE_EQ(t.Real(t.table, GridAddress(0, 1), 0xB63E), 25);

    // The rectangle's members go to the four classes in order, 1 to the first and 4 to the last.
    EXPECT_EQ(InTableDocUtils::SetCellInsets(t.Ref(t.story), bc + 1, ZTRealRect(1, 2, 3, 4)), 0);
    const std::pair<ClassID, double> insets[] = {{0xB62B, 1}, {0xB62C, 2}, {0xB62D, 3}, {0xB62E, 4}};
    for (const auto &[cls, value] : insets)
        EXPECT_DOUBLE_EQ(t.Real(t.table, GridAddress(0, 1), cls), value) << cls;
    // Set again, each inset replaces its earlier value.
    EXPECT_EQ(InTableDocUtils::SetCellInsets(t.Ref(t.story), bc, ZTRealRect(5, 6, 7, 8)), 0);
    // One tint and four insets make 5. Had the second call appended its values instead of
    // replacing the old ones, the count would be 9.
    EXPECT_EQ(t.Count(t.table, GridAddress(0, 1)), 5);
    EXPECT_DOUBLE_EQ(t.Real(t.table, GridAddress(0, 1), 0xB62E), 8);
    // Outside any cell nothing changes.
    EXPECT_EQ(InTableDocUtils::SetCellInsets(t.Ref(t.story), 2, ZTRealRect(9, 9, 9, 9)), 0);
    // The index is a valid one, but the object is the frame and not the story, so this has no
    // effect either.
    EXPECT_EQ(InTableDocUtils::SetCellFill(t.Ref(t.frame), bc, ZTWString(u"Sky"), 1), 0);
    EXPECT_EQ(t.Count(t.table, GridAddress(0, 1)), 5);
    EXPECT_EQ(t.Count(t.table, GridAddress(0, 0)), 0);
}

TEST(InTableUtilsCellsTest, CellAttributesAreSavedWithTheDocument) {
    testsupport::TempFolder folder;
    {
        // The inner block ends the first host before the file is opened again, so nothing can be
        // read from memory that was not saved.
        CellsDoc t;
        ASSERT_EQ(InTableDocUtils::SetCellInsets(t.Ref(t.story), t.CellStart(t.table, 2, 0), ZTRealRect(1, 2, 3, 4)),
                  0);
        ASSERT_TRUE(t.host.SaveAs(t.doc, folder.Local("cells.vdoc")));
    }
    CellsDoc t;
    // The second CellsDoc has built a document of its own, whose table carries no insets. From
    // here doc and story point to the opened file instead, since the helpers read through doc;
    // t.table still names the other document's table and is not used.
    t.doc = t.host.Open(folder.Local("cells.vdoc"));
    ASSERT_NE(t.doc, nullptr);
    t.story = HostText::GetStories(t.doc).at(0);
    const std::vector<UID> tables = HostTables::GetTables(t.doc, t.story);
    ASSERT_EQ(tables.size(), 1u);
    // Two different sides are checked, so values saved in a wrong order would show. The untouched
    // cell checks that loading adds no attributes.
    EXPECT_DOUBLE_EQ(t.Real(tables[0], GridAddress(2, 0), 0xB62C), 2);
    EXPECT_DOUBLE_EQ(t.Real(tables[0], GridAddress(2, 0), 0xB62D), 3);
    EXPECT_EQ(t.Count(tables[0], GridAddress(0, 0)), 0);
}

TEST(InTableUtilsCellsTest, TheInnerSizeIsTheCellsLessHalfOfEachStroke) {
    CellsDoc t;
    double width = -1, height = -1;
    // The arguments are column 1, row 0: the cell 30 wide and 12 high. Without strokes its inner
    // size is the full cell.
    EXPECT_EQ(InTableDocUtils::GetCellInnerSize(t.Ref(t.table), 1, 0, width, height), 0);
    EXPECT_DOUBLE_EQ(width, 30);
    EXPECT_DOUBLE_EQ(height, 12);
    AttributeBossList strokes;
    // Three different weights keep the sides apart: the first two narrow the width by 0.5 and 1,
    // the third takes 2 off the height.
    for (auto [cls, weight] : std::vector<std::pair<ClassID, double>>{{0xB645, 1}, {0xB646, 2}, {0xB647, 4}}) {
        HostInterfacePtr<IAttrTableRealValue> attribute(CreateHostObject(cls, IAttrTableRealValue::kDefaultIID));
        ASSERT_TRUE(attribute);
        attribute->SetRealValue(weight);
        strokes.ApplyAttribute(cls, attribute.Get());
    }
    HostInterfacePtr<ITableCommandMaker> commands(t.doc, t.table);
    // The area covers row 0, column 1 alone, the same cell the query names as column 1, row 0.
    ASSERT_EQ(commands->ApplyCellAttributes(GridArea(0, 1, 1, 2), strokes), 0);
    EXPECT_EQ(InTableDocUtils::GetCellInnerSize(t.Ref(t.table), 1, 0, width, height), 0);
    EXPECT_DOUBLE_EQ(width, 30 - 0.5 - 1);
    EXPECT_DOUBLE_EQ(height, 12 - 2);
    EXPECT_EQ(InTableDocUtils::GetCellInnerSize(t.Ref(t.frame), 1, 0, width, height), 0);
    // The sizes of the call before must not survive a query on something that is no table: both
    // are set to 0, and the code is 0 as well.
    EXPECT_EQ(width + height, 0);
}

TEST(InTableUtilsCellsTest, ACellsBoundsLieInTheTableAndAMergedCellIsWhole) {
    CellsDoc t;
    struct Case {
        int32_t row, column;
        ZTRealRect bounds;
    };
    // The edges are running sums of the sizes: 0, 20, 50, 90 across and 0, 12, 36, 48 down. The
    // merged cell runs from column edge 20 to 90 and from row edge 12 to 48, covering all its rows
    // and columns.
    const Case cases[] = {{0, 0, ZTRealRect(0, 0, 20, 12)},
                          {0, 1, ZTRealRect(20, 0, 50, 12)},
                          {1, 1, ZTRealRect(20, 12, 90, 48)},
                          {2, 0, ZTRealRect(0, 36, 20, 48)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
        ZTRealRect bounds(-1, -1, -1, -1);
        // The cell is named by an index into the story's text, not by table and address, so each
        // case first looks up where its text starts.
        EXPECT_EQ(InTableDocUtils::GetCellBounds(t.Ref(t.story), t.CellStart(t.table, c.row, c.column), bounds), 0);
        EXPECT_EQ(bounds, c.bounds);
    }
    // Text outside the table is in no cell.
    ZTRealRect bounds(1, 1, 1, 1);
    // Unlike the fill and inset calls, this one reports an index outside a cell as an error, and
    // it clears the rectangle too.
    EXPECT_NE(InTableDocUtils::GetCellBounds(t.Ref(t.story), 0, bounds), 0);
    EXPECT_EQ(bounds, ZTRealRect());
}

TEST(InTableUtilsCellsTest, DeletingATableTakesItsTextAndFrameAndIsOneUndoStep) {
    CellsDoc t;
    // Index 17 is the place before " world" once the first table has put its three characters at
    // 6.
    const UID second = t.MakeTable(17);
    // Frame and text are fetched before the deletion, because afterwards the table can no longer
    // be asked for them.
    const UID frame = HostTables::GetTableFrame(t.doc, t.table);
    const std::u16string before = HostText::GetText(t.doc, t.story);
    ASSERT_EQ(InTableDocUtils::DeleteTable(t.Ref(t.table)), 0);
    EXPECT_FALSE(t.doc->IsValidUID(t.table));
    EXPECT_FALSE(t.doc->IsValidUID(frame));
    IxUIDRefList left;
    EXPECT_EQ(InTableDocUtils::GetTables(t.Ref(t.story), 0, 100, &left), 1);
    ASSERT_EQ(left.GetCount(), 1);
    EXPECT_EQ(*left.GetAt(0), t.Ref(second));
    // The primary text is whole again, the other table's anchor and cells moved with it.
    const std::u16string text = HostText::GetText(t.doc, t.story);
    // Fourteen characters of "Hello snapshot", three of the second table and six of " world" make
    // the 23. The second anchor has moved from 17 to 14.
    EXPECT_EQ(text.substr(0, 23), std::u16string(u"Hello snapshot\x16\x16\x16 world"));
    // One thread for the primary text and six for the second table's cells; the six of the deleted
    // table are gone.
    EXPECT_EQ(HostText::GetThreads(t.doc, t.story).size(), 1u + 6u);
    for (auto [row, col, cell] : std::vector<std::tuple<int32_t, int32_t, std::u16string>>{
             {0, 0, u"a"}, {0, 1, u"bc"}, {1, 1, u"merged"}, {2, 0, u"e"}})
        EXPECT_EQ(t.CellText(second, row, col), cell);
    IxUIDRef table;
    int32_t col = 0, row = 0;
    // The start is asked for again, since the deletion moved the cell texts. Index and table have
    // to agree in both directions after the move.
    EXPECT_EQ(InTableDocUtils::GetCellAtTextIndex(t.Ref(t.story), t.CellStart(second, 1, 1), &table, &col, &row), 1);
    EXPECT_EQ(table, t.Ref(second));

    // A single undo has to bring back everything, primary text, cells and the other table's
    // positions; if the deletion were several steps, the text would differ from before.
    ASSERT_TRUE(t.host.Undo(t.doc));
    EXPECT_TRUE(t.doc->IsValidUID(t.table));
    EXPECT_EQ(HostText::GetText(t.doc, t.story), before);
    EXPECT_EQ(t.CellText(t.table, 1, 1), u"merged");
    EXPECT_EQ(t.CellText(second, 1, 1), u"merged");
    // What is no table cannot be deleted as one.
    for (UID other : {t.frame, t.story, UID(kInvalidUID)})
        EXPECT_EQ(InTableDocUtils::DeleteTable(t.Ref(other)), 0x90002);
}

TEST(InTableUtilsCellsTest, DeletingATableTakesTheTablesInItsCellsWithItAndUndoBringsThemBack) {
    CellsDoc t;
    // A table in the merged cell's text, and one in that table's first cell.
    const UID inner = t.MakeTable(t.CellStart(t.table, 1, 1));
    // The inner table's cells exist once it is made, so its first cell can take a table in turn.
    // That gives three levels.
    const UID innermost = t.MakeTable(t.CellStart(inner, 0, 0));
    const UID frames[] = {HostTables::GetTableFrame(t.doc, t.table), HostTables::GetTableFrame(t.doc, inner),
                          HostTables::GetTableFrame(t.doc, innermost)};
    // Taken after both nested tables are in, so it holds the text of all three levels for the
    // comparison after the undo.
    const std::u16string nested = HostText::GetText(t.doc, t.story);
    // The framework finds each one's holder through the cell that shows its anchor.
    IxUIDRef holder;
    // One call climbs one level. From innermost it leads to inner, from there to the outer table
    // and then to the text frame; a table in a cell is held by the table around it, not by the
    // frame.
    EXPECT_EQ(InLayObjDocUtils::GetHoldingFrame(t.Ref(innermost), holder), 1);
    EXPECT_EQ(holder, t.Ref(inner));
    EXPECT_EQ(InLayObjDocUtils::GetHoldingFrame(t.Ref(inner), holder), 1);
    EXPECT_EQ(holder, t.Ref(t.table));
    EXPECT_EQ(InLayObjDocUtils::GetHoldingFrame(t.Ref(t.table), holder), 1);
    EXPECT_EQ(holder, t.Ref(t.frame));

    ASSERT_EQ(InTableDocUtils::DeleteTable(t.Ref(t.table)), 0);
    for (const UID gone : {t.table, inner, innermost, frames[0], frames[1], frames[2]})
        EXPECT_FALSE(t.doc->IsValidUID(gone)) << gone;
    // The length is far beyond the end of the text, so the range covers whatever is left of the
    // story.
    EXPECT_EQ(InTableDocUtils::GetTables(t.Ref(t.story), 0, 1 << 20, nullptr), 0);
    EXPECT_EQ(HostText::GetThreads(t.doc, t.story).size(), 1u) << "no cell text is left behind";
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"Hello snapshot world\r");

    // Again one undo for the whole deletion, nested tables included; the text comparison covers
    // their cells at all levels.
    ASSERT_TRUE(t.host.Undo(t.doc));
    EXPECT_EQ(HostText::GetText(t.doc, t.story), nested);
    for (const UID back : {t.table, inner, innermost})
        EXPECT_TRUE(t.doc->IsValidUID(back)) << back;
}

} // namespace in_table_utils_cells_test

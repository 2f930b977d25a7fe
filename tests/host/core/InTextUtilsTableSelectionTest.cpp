// Table cells and the caret in the user's selection, read through the plug-in's selection suite.
#include <gtest/gtest.h>

#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/host/ui/dialogs/DialogHost.h"

namespace in_text_utils_table_selection_test {

// A story with a table of three rows and three columns, in which the last row has a merged cell.
// Selections are made through the host and read through InTextUtils, and merges are checked by the
// text the cells hold afterwards.
class InTextUtilsTableSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.host.NewDocument("cells");
        ASSERT_NE(doc, nullptr);
        const UID frame = host.host.TextFrame(doc, host.host.LayerOf(doc, 0), PMRect(0, 0, 300, 200));
        story = host.host.StoryOf(doc, frame);
        ASSERT_TRUE(host.host.SetStoryText(doc, story, u"Before the table"));
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 12, 12};
        spec.colWidths = {30, 30, 30};
        // The area is given as top, left, bottom and right, with the last two exclusive: row 2,
        // columns 1 and 2.
        spec.merged = {GridArea(2, 1, 3, 3)}; // the last row's second and third cells
        // Eight texts for nine grid positions, because the merged cell takes one text for two of
        // them: "g" goes to the first cell of the last row and "h" to the merged one.
        spec.cellTexts = {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"};
        table = hostsim::HostTables::CreateTable(doc, story, 6, spec);
        ASSERT_NE(table, kInvalidUID);
        manager = InterfacePtr<ISelectionManager>(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(manager);
    }
    void TearDown() override { manager->DeselectAll(); }
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // The text of the cell at the address, as the story holds it.
    std::u16string CellText(UID of, int32_t row, int32_t column) const {
        InterfacePtr<ITableGridModel> model(
            static_cast<ITableGridModel *>(doc->Instantiate(of, ITableGridModel::kDefaultIID)));
        // The steps build on each other: grid model, content of the cell, its text span. If one is
        // not there the next stays null, and the text "(none)" is returned, which no case expects.
        InterfacePtr<ITableCellContent> cell(model ? model->QueryCellContent(GridAddress(row, column)) : nullptr);
        InterfacePtr<ITableCellTextSpan> range(cell.get(), ITableCellTextSpan::kDefaultIID);
        if (!range)
            return u"(none)";
        int32_t length = 0;
        const int32_t start = range->GetTextStart(&length);
        // The start counts from the beginning of the story and not of the table, so it indexes the
        // whole story text. It is read anew on each call, because inserting tables or merging
        // cells moves it.
        return hostsim::HostText::GetText(doc, story).substr(static_cast<size_t>(start), static_cast<size_t>(length));
    }

    dialoghost::DialogHost host;
    doctest_support::DocEventSession session;
    IDataBase *doc = nullptr;
    UID story = kInvalidUID;
    UID table = kInvalidUID;
    InterfacePtr<ISelectionManager> manager;
};

TEST_F(InTextUtilsTableSelectionTest, SelectedCellsGiveTheirTableAndArea) {
    // The host takes top, left, bottom and right with exclusive ends, here rows 0 to 1 and columns
    // 1 to 2. GetSelectedCells answers column before row and with inclusive ends, hence 1, 0, 2, 1
    // below.
    hostsim::ui::SelectTableCells(UIDRef(doc, table), 0, 1, 2, 3);
    IxUIDRefList tables;
    (void)tables.Add(Handle(story)); // emptied first
    EXPECT_EQ(InTextUtils::GetSelectedTable(&tables), 1);
    ASSERT_EQ(tables.GetCount(), 1);
    EXPECT_EQ(*tables.GetAt(0), Handle(table));
    // The list is optional: with null the call just says whether a table is selected.
    EXPECT_EQ(InTextUtils::GetSelectedTable(nullptr), 1);

    IxUIDRef found;
    int32_t a = 9, b = 9, c = 9, d = 9;
    EXPECT_EQ(InTextUtils::GetSelectedCells(&found, &a, &b, &c, &d), 1);
    EXPECT_EQ(found, Handle(table));
    EXPECT_EQ((std::vector<int32_t>{a, b, c, d}), (std::vector<int32_t>{1, 0, 2, 1}));
    // Without numbers asked for, selected cells are enough.
    EXPECT_EQ(InTextUtils::GetSelectedCells(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(InTextUtils::IsInsertionPoint(), 0);

    // A text selection is no table selection: every output is written all the same.
    hostsim::ui::SelectText(UIDRef(doc, story), 2, 2);
    EXPECT_EQ(InTextUtils::GetSelectedTable(&tables), 0);
    EXPECT_EQ(tables.GetCount(), 0);
    EXPECT_EQ(InTextUtils::GetSelectedCells(&found, &a, &b, &c, &d), 0);
    EXPECT_EQ(found, IxUIDRef());
    // The numbers become -1 and not 0, since 0 is a valid column and row.
    EXPECT_EQ((std::vector<int32_t>{a, b, c, d}), (std::vector<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(InTextUtils::IsInsertionPoint(), 1);
    hostsim::ui::SelectText(UIDRef(doc, story), 2, 5);
    EXPECT_EQ(InTextUtils::IsInsertionPoint(), 0);
    manager->DeselectAll();
    EXPECT_EQ(InTextUtils::IsInsertionPoint(), 0);
}

// An area can be merged when it lies inside the table, covers more than one cell and takes in each
// merged cell whole or not at all.
TEST_F(InTextUtilsTableSelectionTest, OnlyAreasOfSeveralCellsThatCutNoMergedCellCanBeMerged) {
    struct Case {
        int32_t firstColumn, firstRow, lastColumn, lastRow;
        int32_t expected;
    };
    // Columns come before rows. The area 0, 1 to 1, 2 reaches column 1 of the last row but not
    // column 2, so it would split the merged cell. The area 1, 2 to 2, 2 covers two grid positions
    // but one cell. Column 3 lies outside, as the last index is 2.
    const Case cases[] = {
        {0, 0, 0, 0, 0}, // one cell
        {0, 0, 1, 0, 1}, // two cells of a row
        {0, 0, 0, 2, 1}, // a column
        {0, 0, 2, 2, 1}, // the whole table, the merged cell inside
        {1, 2, 2, 2, 0}, // the merged cell alone is one cell already
        {0, 1, 1, 2, 0}, // cuts the merged cell
        {2, 0, 3, 0, 0}, // beyond the last column
        {0, 2, 2, 2, 1}, // the last row with the merged cell whole
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstColumn << "," << c.firstRow << "-" << c.lastColumn << ","
                                        << c.lastRow);
        EXPECT_EQ(InTextUtils::CanMergeCells(Handle(table), c.firstColumn, c.firstRow, c.lastColumn, c.lastRow),
                  c.expected);
    }
    EXPECT_EQ(InTextUtils::CanMergeCells(Handle(story), 0, 0, 1, 0), 0) << "not a table";
}

// The numbers from GetSelectedCells go unchanged into CanMergeCells and MergeCells, so the three
// have to agree on the order of columns and rows and on inclusive ends.
TEST_F(InTextUtilsTableSelectionTest, SelectedCellsMergeIntoOneCellThatHoldsTheirTextsJoined) {
    hostsim::ui::SelectText(UIDRef(doc, story), 0, 6);
    IxUIDRef frame, selected;
    int32_t start = 0, end = 0, length = 0;
    EXPECT_EQ(InTextUtils::GetTextSelection(frame, selected, start, end, length), 1);
    EXPECT_EQ(selected, Handle(story));
    EXPECT_EQ((std::vector<int32_t>{start, end}), (std::vector<int32_t>{0, 6}));

    hostsim::ui::SelectTableCells(UIDRef(doc, table), 0, 0, 2, 2);
    IxUIDRef found;
    int32_t a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(InTextUtils::GetSelectedCells(&found, &a, &b, &c, &d), 1);
    ASSERT_EQ(InTextUtils::CanMergeCells(found, a, b, c, d), 1);
    EXPECT_EQ(InTextDocUtils::MergeCells(found, a, b, c, d), 0);
    // The texts are joined row by row with a blank between them: "a" and "b" from the first row,
    // then "d" and "e" from the second.
    EXPECT_EQ(CellText(table, 0, 0), u"a b d e");
    EXPECT_EQ(CellText(table, 1, 1), u"a b d e") << "the merged cell covers the area";
    // The cells outside keep their texts.
    EXPECT_EQ(CellText(table, 0, 2), u"c");
    EXPECT_EQ(CellText(table, 1, 2), u"f");
    EXPECT_EQ(CellText(table, 2, 1), u"h");
    // The merged cell cannot be merged again alone.
    EXPECT_EQ(InTextUtils::CanMergeCells(found, 0, 0, 1, 1), 0);
    // The merge makes the check itself and refuses with a code other than 0, so it does not depend
    // on the caller having asked CanMergeCells first.
    EXPECT_EQ(InTextDocUtils::MergeCells(found, 0, 0, 1, 1), 0x9000C);
}

// A blank goes before each further cell once there is some text, whether or not that cell is
// empty. So "x", "", "y" gives "x", two blanks and "y", and "word" keeps a blank at its end, while
// leading empty cells add nothing.
TEST_F(InTextUtilsTableSelectionTest, EmptyCellsAddABlankOnlyAfterText) {
    struct Case {
        std::vector<std::u16string> texts; // one row of three cells
        std::u16string merged;
    };
    const Case cases[] = {
        {{u"", u"word", u""}, u"word "},
        {{u"x", u"", u"y"}, u"x  y"},
        {{u"", u"", u""}, u""},
        {{u"one", u"two", u"three"}, u"one two three"},
    };
    // Each new table goes in at the very start of the story, so the tables already there, the
    // fixture's included, move back.
    int32_t position = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.merged.begin(), c.merged.end()));
        hostsim::TableSpec spec;
        spec.rowHeights = {12};
        spec.colWidths = {30, 30, 30};
        spec.cellTexts = c.texts;
        const UID row = hostsim::HostTables::CreateTable(doc, story, position, spec);
        ASSERT_NE(row, kInvalidUID);
        EXPECT_EQ(InTextDocUtils::MergeCells(Handle(row), 0, 0, 2, 0), 0);
        EXPECT_EQ(CellText(row, 0, 0), c.merged);
        // Guards against a merge that works with story positions from before a shift and so
        // reaches into a table further back.
        EXPECT_EQ(CellText(table, 0, 0), u"a") << "another table's cell stays";
    }
}

} // namespace in_text_utils_table_selection_test

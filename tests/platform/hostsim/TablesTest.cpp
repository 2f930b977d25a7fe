// Tables anchored in host stories: the anchor in the text, cell texts as threads of the story, the
// anchor line and the cells' lines from the fixed-metrics composer, the cells' text ranges and
// parcels, and the table kept in the saved file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace tables_test {

using hostsim::HostTables;
using hostsim::HostText;
using testsupport::HostDriver;

// A frame 60 wide and 100 high with "ab" and, before its end, a table of columns 20 and 40 and rows
// 24 and 12 whose first row's two cells are one merged cell.
struct OneTable {
    OneTable() {
        doc = host.NewDocument("tables");
        frame = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 60, 100));
        story = host.StoryOf(doc, frame);
        EXPECT_TRUE(HostText::SetPrimaryText(doc, story, u"ab"));
        hostsim::TableSpec spec;
        spec.rowHeights = {24, 12};
        spec.colWidths = {20, 40};
        spec.merged = {GridArea(0, 0, 1, 2)};
        spec.cellTexts = {u"merged cell text", u"x", u"y"};
        table = HostTables::CreateTable(doc, story, 2, spec);
    }
    template <class I> InterfacePtr<I> Query(UID uid) {
        return InterfacePtr<I>(static_cast<I *>(doc->Instantiate(uid, I::kDefaultIID)));
    }
    HostDriver host;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID, story = kInvalidUID, table = kInvalidUID;
};

TEST(TablesTest, ATableTakesAnAnchorCharacterPerRowAndAThreadPerCell) {
    OneTable t;
    ASSERT_NE(t.table, kInvalidUID);
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"ab\x16\x16\rmerged cell text\rx\ry\r");
    InterfacePtr<IStoryTextStore> model(t.Query<IStoryTextStore>(t.story));
    InterfacePtr<IStoryTableRoster> list(model.get(), IStoryTableRoster::kDefaultIID);
    ASSERT_EQ(list->GetTableCount(), 1);
    UID listed = kInvalidUID;
    list->GetTableUID(listed, 0);
    EXPECT_EQ(listed, t.table);
    InterfacePtr<ITableTextAnchor> anchor(t.Query<ITableTextAnchor>(t.table));
    EXPECT_EQ(anchor->GetAnchorTextIndex(), 2);
    EXPECT_EQ(anchor->GetTextRange().Start(), 2);
    EXPECT_EQ(anchor->GetTextRange().End(), 4);
    // Text typed before the table moves it.
    ASSERT_TRUE(HostText::InsertText(t.doc, t.story, 0, u"zz"));
    EXPECT_EQ(anchor->GetAnchorTextIndex(), 4);

    InterfacePtr<ITableGridModel> grid(t.Query<ITableGridModel>(t.table));
    EXPECT_EQ(grid->GetTotalRows(), RowRange(0, 2));
    EXPECT_EQ(grid->GetTotalCols(), ColRange(0, 2));
    InterfacePtr<ITableGridSizes> geometry(t.Query<ITableGridSizes>(t.table));
    EXPECT_EQ(geometry->GetRowHeights(RowRange(0, 2)), 36);
    EXPECT_EQ(geometry->GetColWidths(ColRange(1, 5)), 40);
    // Each address: whether a cell begins there, and the text of the cell covering it.
    struct Case {
        GridAddress at;
        bool anchor;
        int32_t start, length;
    } cases[] = {{{0, 0}, true, 7, 16}, {{0, 1}, false, 7, 16}, {{1, 0}, true, 24, 1}, {{1, 1}, true, 26, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(grid->IsAnchor(c.at) != 0, c.anchor) << c.at.row << c.at.col;
        InterfacePtr<ITableCellContent> content(grid->QueryCellContent(c.at));
        ASSERT_TRUE(content);
        EXPECT_TRUE(content->IsTextCell());
        InterfacePtr<ITableCellTextSpan> range(content.get(), ITableCellTextSpan::kDefaultIID);
        int32_t length = -1;
        EXPECT_EQ(range->GetTextStart(&length), c.start);
        EXPECT_EQ(length, c.length);
    }
    EXPECT_FALSE(InterfacePtr<ITableCellContent>(grid->QueryCellContent(GridAddress(2, 0))));
}

TEST(TablesTest, TheAnchorIsALineAsHighAsTheTableAndEachCellIsComposedInItsParcel) {
    OneTable t;
    std::vector<std::string> lines;
    for (const hostsim::ComposedLineData &l : HostText::GetLines(t.doc, t.story)) {
        const double x = l.toFrame.Tx(), y = l.toFrame.Ty();
        lines.push_back(std::to_string(l.start) + "+" + std::to_string(l.count) + " base " +
                        std::to_string(static_cast<int>(l.baseline)) + " high " +
                        std::to_string(static_cast<int>(l.height)) + " parcel " + std::to_string(l.parcel) + " at " +
                        std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
    // "ab", the table (12 to 48), the end; then the cells' lines in their parcels: the merged cell
    // 60 wide with its two lines, the second row's cells one line each. "at" is where a parcel's
    // corner lies in the frame: the table's top is 12 down.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "0+2 base 12 high 12 parcel 0 at 0,0", "2+2 base 48 high 36 parcel 0 at 0,0",
                         "4+1 base 60 high 12 parcel 0 at 0,0", "5+7 base 12 high 12 parcel 1 at 0,12",
                         "12+10 base 24 high 12 parcel 1 at 0,12", "22+2 base 12 high 12 parcel 3 at 0,36",
                         "24+2 base 12 high 12 parcel 4 at 20,36"}));

    const UID tableFrame = HostTables::GetTableFrame(t.doc, t.table);
    InterfacePtr<IFrameContentLink> shown(t.Query<IFrameContentLink>(tableFrame));
    ASSERT_TRUE(shown);
    EXPECT_EQ(InterfacePtr<ITableGridModel>(shown->QueryTableModel()).get(), t.Query<ITableGridModel>(t.table).get());
    EXPECT_EQ(shown->GetTextStart(), 5);
    EXPECT_EQ(shown->GetTextLength(), 21);
    // The table frame is in the column that shows the anchor, inside the text frame's content.
    InterfacePtr<IPageItemTree> hierarchy(t.Query<IPageItemTree>(tableFrame));
    InterfacePtr<IPageItemTree> column(hierarchy->QueryParent());
    InterfacePtr<IPageItemTree> content(column ? column->QueryParent() : nullptr);
    ASSERT_TRUE(content);
    EXPECT_EQ(::GetUID(content.get()), HostText::ContentOfFrame(t.doc, t.frame));

    InterfacePtr<ITableGridModel> grid(t.Query<ITableGridModel>(t.table));
    InterfacePtr<ITableCellContent> cell(grid->QueryCellContent(GridAddress(1, 1)));
    InterfacePtr<ICellParcelRoster> parcels(cell.get(), ICellParcelRoster::kDefaultIID);
    const ParcelKey key = parcels->GetFirstParcelKey();
    ASSERT_TRUE(key.IsValid());
    EXPECT_FALSE(parcels->IsParcelExcluded(key));
    EXPECT_TRUE(parcels->IsParcelExcluded(ParcelKey(key.GetColumn() + 1)));
    EXPECT_EQ(parcels->GetParcelFrameUID(key), tableFrame);
    EXPECT_EQ(parcels->GetParcelFrameUID(ParcelKey()), kInvalidUID);
    const PMMatrix corner = parcels->GetParcelToFrameMatrix(key);
    EXPECT_EQ(corner.Tx(), 20);
    EXPECT_EQ(corner.Ty(), 24);
}

TEST(TablesTest, ATableInACellIsALineOfThatCellAndItsFrameIsAChildOfTheOuterTableFrame) {
    OneTable t;
    ASSERT_NE(t.table, kInvalidUID);
    // A table of one row 12 high and columns 25 and 25 before the merged cell's text.
    hostsim::TableSpec spec;
    spec.rowHeights = {12};
    spec.colWidths = {25, 25};
    spec.cellTexts = {u"in", u"on"};
    EXPECT_EQ(HostTables::GetCellTable(t.doc, t.story, 5), t.table);
    EXPECT_EQ(HostTables::GetCellTable(t.doc, t.story, 2), kInvalidUID) << "the primary thread is no cell";
    const UID inner = HostTables::CreateTable(t.doc, t.story, 5, spec);
    ASSERT_NE(inner, kInvalidUID);
    EXPECT_EQ(HostText::GetText(t.doc, t.story), u"ab\x16\x16\r\x16merged cell text\rx\ry\rin\ron\r");
    EXPECT_EQ(HostTables::GetTables(t.doc, t.story), (std::vector<UID>{t.table, inner})) << "in text order";
    EXPECT_EQ(HostTables::GetCellTable(t.doc, t.story, 5), t.table);
    EXPECT_EQ(HostTables::GetCellTable(t.doc, t.story, 27), inner);

    // The inner frame hangs in the outer table frame, not in a column.
    const UID outerFrame = HostTables::GetTableFrame(t.doc, t.table);
    const UID innerFrame = HostTables::GetTableFrame(t.doc, inner);
    InterfacePtr<IPageItemTree> hierarchy(t.Query<IPageItemTree>(innerFrame));
    ASSERT_TRUE(hierarchy);
    EXPECT_EQ(hierarchy->GetParentUID(), outerFrame);
    InterfacePtr<IPageItemTree> outer(t.Query<IPageItemTree>(outerFrame));
    ASSERT_EQ(outer->GetChildCount(), 1);
    UID child = kInvalidUID;
    outer->GetChildUID(child, 0);
    EXPECT_EQ(child, innerFrame);

    std::vector<std::string> lines;
    for (const hostsim::ComposedLineData &l : HostText::GetLines(t.doc, t.story))
        lines.push_back(std::to_string(l.start) + "+" + std::to_string(l.count) + " base " +
                        std::to_string(static_cast<int>(l.baseline)) + " high " +
                        std::to_string(static_cast<int>(l.height)) + " parcel " + std::to_string(l.parcel) + " at " +
                        std::to_string(static_cast<int>(l.toFrame.Tx())) + "," +
                        std::to_string(static_cast<int>(l.toFrame.Ty())));
    // The merged cell (24 high) shows the inner table as its first line and one line of its text;
    // the inner cells lie in the merged cell's parcel, the table's top 12 down in the frame.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "0+2 base 12 high 12 parcel 0 at 0,0", "2+2 base 48 high 36 parcel 0 at 0,0",
                         "4+1 base 60 high 12 parcel 0 at 0,0", "5+1 base 12 high 12 parcel 1 at 0,12",
                         "6+7 base 24 high 12 parcel 1 at 0,12", "23+2 base 12 high 12 parcel 3 at 0,36",
                         "25+2 base 12 high 12 parcel 4 at 20,36", "27+3 base 12 high 12 parcel 1 at 0,12",
                         "30+3 base 12 high 12 parcel 2 at 25,12"}));
    UID shownIn = kInvalidUID;
    PMMatrix toFrame;
    ASSERT_TRUE(HostTables::GetTableFramePlace(t.doc, inner, shownIn, toFrame));
    EXPECT_EQ(shownIn, t.frame);
    EXPECT_EQ(toFrame.Tx(), 0);
    EXPECT_EQ(toFrame.Ty(), 12);

    // Past the primary thread only a cell's text takes a table.
    const int32_t end = static_cast<int32_t>(HostText::GetText(t.doc, t.story).size());
    EXPECT_EQ(HostTables::CreateTable(t.doc, t.story, end, spec), kInvalidUID);
}

TEST(TablesTest, ARowTooLowForALineExcludesItsParcelsAndUnfitSpecsMakeNoTable) {
    OneTable t;
    hostsim::TableSpec low;
    low.rowHeights = {8};
    low.colWidths = {30};
    const UID lowTable = HostTables::CreateTable(t.doc, t.story, 0, low);
    ASSERT_NE(lowTable, kInvalidUID);
    InterfacePtr<ITableGridModel> grid(t.Query<ITableGridModel>(lowTable));
    InterfacePtr<ITableCellContent> cell(grid->QueryCellContent(GridAddress(0, 0)));
    InterfacePtr<ICellParcelRoster> parcels(cell.get(), ICellParcelRoster::kDefaultIID);
    EXPECT_TRUE(parcels->IsParcelExcluded(parcels->GetFirstParcelKey()));

    const std::u16string before = HostText::GetText(t.doc, t.story);
    auto spec = [](std::vector<double> rows, std::vector<double> cols, std::vector<GridArea> merged) {
        hostsim::TableSpec s;
        s.rowHeights = std::move(rows);
        s.colWidths = std::move(cols);
        s.merged = std::move(merged);
        return s;
    };
    struct Case {
        const char *what;
        int32_t position;
        hostsim::TableSpec spec;
    } cases[] = {
        {"no rows", 0, spec({}, {10}, {})},
        {"no columns", 0, spec({10}, {}, {})},
        {"a row of no height", 0, spec({0}, {10}, {})},
        {"a merged area beyond the grid", 0, spec({10}, {10, 10}, {GridArea(0, 0, 1, 3)})},
        {"a merged area of one address", 0, spec({10}, {10, 10}, {GridArea(0, 0, 1, 1)})},
        {"overlapping merged areas", 0, spec({10, 10}, {10, 10}, {GridArea(0, 0, 2, 1), GridArea(0, 0, 1, 2)})},
        // Past the primary thread a position must lie in a cell's text.
        {"a position after every thread", static_cast<int32_t>(before.size()), spec({10}, {10}, {})},
        {"a position before the text", -1, spec({10}, {10}, {})},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(HostTables::CreateTable(t.doc, t.story, c.position, c.spec), kInvalidUID) << c.what;
        EXPECT_EQ(HostText::GetText(t.doc, t.story), before) << c.what;
    }
}

TEST(TablesTest, HeaderAndFooterRowsTakeNoAnchorCharacterAndABodyRowIsNeeded) {
    OneTable t;
    struct Case {
        int32_t header, footer;
        bool made;
    };
    for (const Case &c : {Case{1, 1, true}, Case{2, 1, false}, Case{0, 3, false}, Case{-1, 0, false}}) {
        hostsim::TableSpec spec;
        spec.rowHeights = {12, 12, 12};
        spec.colWidths = {20};
        spec.headerRows = c.header;
        spec.footerRows = c.footer;
        const std::u16string before = HostText::GetText(t.doc, t.story);
        const UID table = HostTables::CreateTable(t.doc, t.story, 0, spec);
        EXPECT_EQ(table != kInvalidUID, c.made) << c.header << c.footer;
        if (!c.made) {
            EXPECT_EQ(HostText::GetText(t.doc, t.story), before) << c.header << c.footer;
            continue;
        }
        InterfacePtr<ITableTextAnchor> anchor(t.Query<ITableTextAnchor>(table));
        EXPECT_EQ(anchor->GetTextLength(), 1);
        InterfacePtr<ITableGridModel> grid(t.Query<ITableGridModel>(table));
        EXPECT_EQ(grid->GetHeaderRows(), RowRange(0, 1));
        EXPECT_EQ(grid->GetFooterRows(), RowRange(2, 1));
        // One character for the body row; three empty cell threads.
        EXPECT_EQ(HostText::GetText(t.doc, t.story), u"\x16" + before + u"\r\r\r");
    }
}

TEST(TablesTest, ASavedTableReadsBackWithItsCellsAndFrame) {
    testsupport::TempFolder folder;
    std::vector<std::string> before;
    {
        OneTable t;
        ASSERT_NE(t.table, kInvalidUID);
        ASSERT_TRUE(t.host.SaveAs(t.doc, folder.Local("table.vdoc")));
        for (const hostsim::ComposedLineData &l : HostText::GetLines(t.doc, t.story))
            before.push_back(std::to_string(l.start) + " " + std::to_string(l.parcel));
    }
    HostDriver host;
    IDataBase *doc = host.Open(folder.Local("table.vdoc"));
    ASSERT_NE(doc, nullptr);
    const UID story = HostText::GetStories(doc).at(0);
    const std::vector<UID> tables = HostTables::GetTables(doc, story);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(HostTables::GetCellArea(doc, tables[0], GridAddress(0, 1)), GridArea(0, 0, 1, 2));
    EXPECT_NE(HostTables::GetTableFrame(doc, tables[0]), kInvalidUID);
    std::vector<std::string> after;
    for (const hostsim::ComposedLineData &l : HostText::GetLines(doc, story))
        after.push_back(std::to_string(l.start) + " " + std::to_string(l.parcel));
    EXPECT_EQ(after, before);
}

} // namespace tables_test

namespace tables_test {

// Merging: refused over text, over a merged cell, for one position and outside; a merge drops
// the covered cells' empty threads and the cell texts of every table in the story stay theirs.
TEST(TablesTest, MergedCellsDropTheTextsOfTheirAreaAndRefuseWhatTheyCannotJoin) {
    OneTable t;
    hostsim::TableSpec spec;
    spec.rowHeights = {12, 12};
    spec.colWidths = {20, 20};
    spec.cellTexts = {u"p", u"", u"", u"q"};
    const UID second = HostTables::CreateTable(t.doc, t.story, 0, spec);
    ASSERT_NE(second, kInvalidUID);
    InterfacePtr<ITableCommandMaker> first(t.Query<ITableCommandMaker>(t.table));
    for (const GridArea &refused :
         {GridArea(0, 1, 2, 2), GridArea(0, 0, 2, 1), GridArea(1, 0, 2, 1), GridArea(1, 0, 3, 1)})
        EXPECT_EQ(first->MergeCells(refused), 1) << refused.topRow << refused.leftCol << refused.bottomRow;
    const std::u16string before = HostText::GetText(t.doc, t.story);

    InterfacePtr<ITableCommandMaker> commands(t.Query<ITableCommandMaker>(second));
    ASSERT_EQ(commands->MergeCells(GridArea(0, 0, 2, 1)), 0);
    // The second table's threads came after the first's; the texts of the area went, so the merged
    // cell starts empty, and so did the covered cell's thread.
    EXPECT_EQ(HostText::GetText(t.doc, t.story), before.substr(0, before.size() - 6) + u"\r\rq\r");
    InterfacePtr<ITableGridModel> grid(t.Query<ITableGridModel>(second));
    EXPECT_EQ(grid->GetCellSpan(GridAddress(0, 0)), GridSpan(2, 1));
    EXPECT_FALSE(grid->IsAnchor(GridAddress(1, 0)));
    struct Case {
        UID table;
        GridAddress at;
        std::u16string text;
    };
    for (const Case &c : {Case{t.table, {0, 0}, u"merged cell text"}, Case{t.table, {1, 1}, u"y"},
                          Case{second, {0, 0}, u""}, Case{second, {0, 1}, u""}, Case{second, {1, 1}, u"q"}}) {
        InterfacePtr<ITableGridModel> model(t.Query<ITableGridModel>(c.table));
        InterfacePtr<ITableCellContent> content(model->QueryCellContent(c.at));
        InterfacePtr<ITableCellTextSpan> range(content.get(), ITableCellTextSpan::kDefaultIID);
        ASSERT_TRUE(range) << c.at.row << c.at.col;
        int32_t length = -1;
        const int32_t start = range->GetTextStart(&length);
        EXPECT_EQ(HostText::GetText(t.doc, t.story).substr(size_t(start), size_t(length)), c.text)
            << c.at.row << c.at.col;
    }
}

// The create command shares the size among the rows and the columns and refuses a table without
// a body row or a size.
TEST(TablesTest, TheCreateCommandMakesATableOfEqualRowsAndColumns) {
    OneTable t;
    struct Case {
        int32_t header, body, footer;
        double width, height;
        bool made;
    };
    for (const Case &c : {Case{1, 2, 1, 90, 40, true}, Case{1, 0, 1, 90, 40, false}, Case{0, 1, 0, 0, 40, false}}) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_B60E));
        InterfacePtr<ITableCreateCmdData> data(command.get(), ITableCreateCmdData::kDefaultIID);
        ASSERT_TRUE(data);
        data->Set(t.doc, t.story, 1, c.header, c.body, c.footer, 3, &c.width, &c.height, hostid::kClass_B665, 0);
        const ErrorCode rc = CmdUtils::ProcessCommand(command.get());
        ASSERT_EQ(rc == kSuccess, c.made) << c.body << c.width;
        if (!c.made)
            continue;
        ASSERT_EQ(command->GetItemListReference(0).Length(), 1);
        const UID table = command->GetItemListReference(0).At(0);
        InterfacePtr<ITableGridSizes> geometry(t.Query<ITableGridSizes>(table));
        EXPECT_DOUBLE_EQ(geometry->GetRowHeights(RowRange(1, 1)), 10);
        EXPECT_DOUBLE_EQ(geometry->GetColWidths(ColRange(2, 1)), 30);
        InterfacePtr<ITableTextAnchor> anchor(t.Query<ITableTextAnchor>(table));
        EXPECT_EQ(anchor->GetAnchorTextIndex(), 1);
        EXPECT_EQ(anchor->GetTextLength(), 2);
    }
}

} // namespace tables_test

/*
 * Checks the table object creator on cells and rows built by hand, from the single cell up to the
 * finished table. Cell texts are compared directly or read back through the aic readers, whose
 * recording drivers turn each call into a line. Row tests cover head and foot counts, blocks, wide
 * rows and the pairing of placeholders with given marks. The last test hands finished texts to a
 * box through a replaceable set of routines. Cells are made with new and handed over by AddCell;
 * no test deletes them.
 */
#include "host/values/records/PlhMark.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "ix/objects/IxBox.h"
#include "ix/utils/IxBoxAicRoutines.h"
#include "tables/builder/TREle3.h"
#include "tables/creator/TabTxt.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/format/TabObjFmtCell.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/TableTokens.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TableObjCreatorTest {

using testsupport::U;
using testsupport::W;

// Marks made here differ only in field and article, so a comparison between them turns on those
// two.
PlhMark Mark(char field, int32_t article) {
    PlhMark mark('3', field);
    mark.artkeyi = article;
    return mark;
}

// The reader's calls, one per line; the texts of consecutive calls joined into one.
std::vector<std::string> StoryLines(const ZTWString &story) {
    InRecordingStoryDriver target;
    InXMLStoryReadDriver reader(&target);
    EXPECT_EQ(reader.ReadText(W(U(AicStoryBegin()) + U(story) + U(AicStoryEnd()))), 0);
    std::vector<std::string> lines;
    const std::string text = target.GetText();
    const std::string add = "AddText \"";
    for (size_t at = 0; at < text.size();) {
        // The last line may lack a line feed. The search then gives npos, substr takes the rest,
        // and at moves to the end of the text so that the loop stops.
        const size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        // AddText "a" followed by AddText "b" becomes AddText "ab": the closing quote of the first
        // and the whole prefix of the second are dropped. Expected lines then do not depend on
        // where the reader splits a text.
        if (!lines.empty() && line.rfind(add, 0) == 0 && lines.back().rfind(add, 0) == 0)
            lines.back() = lines.back().substr(0, lines.back().size() - 1) + line.substr(add.size());
        else
            lines.push_back(line);
    }
    return lines;
}

std::string MarkLine(const PlhMark &mark) {
    // The reader shows a mark by its stored bytes; the same mark read from its own text.
    PlhMark written(mark);
    // Write is called on the copy, before the begin and end texts are made from it; the caller's
    // mark is const.
    EXPECT_EQ(written.Write(), 0);
    const std::vector<std::string> lines =
        StoryLines(ZTWString(AicBeginMarkText(written)) + u"x" + AicEndMarkText(written));
    return lines.size() > 1 ? lines[1] : std::string();
}

// A join counts the further columns or rows, so the written span is one more. The column span is
// cut at the table's edge, and a joined cell writes nothing.
TEST(TableObjCreator, ACellTextClampsItsSpanAndFillsItsTokens) {
    struct Case {
        int32_t column, join, columns;
        const char16_t *expected;
    };
    // At column 3 of 4 a join of 2 would need columns 3 to 5, so the span is cut to 4 - 3 = 1. At
    // column 1 a join of -1 gives 4 - 1 = 3.
    const std::vector<Case> cases = {
        {3, 2, 4, u"<td r=5 c=3 h=1 v=2 %I>x</td 1>"},  // past the last column
        {1, -1, 4, u"<td r=5 c=1 h=3 v=2 %I>x</td 3>"}, // a negative join reaches to the end
        {0, 1, 4, u"<td r=5 c=0 h=2 v=2 %I>x</td 2>"},
        {2, 1, 4, u"<td r=5 c=2 h=2 v=2 %I>x</td 2>"}, // exactly to the last column
    };
    for (const Case &c : cases) {
        TabObjCreaCell cell(3, c.column);
        cell.HorizontalJoin = c.join;
        cell.VerticalJoin = 1;
        cell.CellTag = u"<td r=%R c=%C h=%H v=%V %I>";
        cell.EndTag = u"</td %H>";
        ASSERT_EQ(cell.AppendText(u"x"), 0);
        // The first argument is added to the cell's own row, 3 + 2 = 5. The second is the column
        // count that limits the span. The end tag gets the same %H as the begin tag.
        EXPECT_EQ(U(cell.GetText(2, c.columns)), c.expected);
    }
    TabObjCreaCell covered(1, 1);
    // An anchor other than the cell's own position (1, 1) makes it joined, so its text appears in
    // neither output.
    covered.AnchorRow = 0;
    covered.AnchorColumn = 1;
    covered.CellTag = u"<td>";
    ASSERT_EQ(covered.AppendText(u"hidden"), 0);
    EXPECT_TRUE(covered.IsJoined());
    EXPECT_EQ(U(covered.GetText(0, 4)), u"");
    EXPECT_EQ(U(covered.GetStoryText()), u"");
    int32_t row = 0, column = 0;
    EXPECT_TRUE(covered.GetAnchor(row, column));
    // Row and column are packed into one number: the anchor (0, 1) gives 1, and (4, 2) below gives
    // 42.
    EXPECT_EQ(row * 10 + column, 1);
    TabObjCreaCell own(4, 2);
    // Without an anchor the result is false, yet row and column are still set, to the cell's own
    // position.
    EXPECT_FALSE(own.GetAnchor(row, column));
    EXPECT_EQ(row * 10 + column, 42);
}

TEST(TableObjCreator, TheStoryPutsEachPlaceholderAroundAFullStopBetweenItsTexts) {
    // Records 11 and 12 have the same text and 13 a different one, which the two record lists
    // below follow.
    memtable::MemTableData data({{1, u"Colour"}}, {{11, {{1, u"red"}}}, {12, {{1, u"red"}}}, {13, {{1, u"blue"}}}});
    TREle3 element(&data);
    element.FieldId = 1;
    element.LineId = 0x10001;
    element.ColumnLineId = 2;
    // One list stands for one shown value: 11 and 12 share the first, 13 has the second. The lists
    // are handed to AddList and not deleted here.
    auto *shared = new ZTKeyArr;
    ASSERT_EQ(shared->Add(11), 0);
    ASSERT_EQ(shared->Add(12), 0);
    ASSERT_EQ(element.Records.AddList(shared), 0);
    auto *single = new ZTKeyArr;
    ASSERT_EQ(single->Add(13), 0);
    ASSERT_EQ(element.Records.AddList(single), 0);

    // A format cell: its fixed texts are aic text and stay as they are.
    TabObjFmtCell format;
    // Taken over unchanged as HorizontalJoin, so 2 means two further columns.
    format.ColumnSpan = 2;
    ASSERT_EQ(format.FieldIds.Add(TableFieldId(1, 0x10001, 2)), 0);
    ASSERT_EQ(format.FieldIds.Add(TableFieldId(1, 0x10001, 2)), 0);
    // Two fields take three texts: one before each field and one after the last.
    for (const char16_t *text : {u"A", u"B", u"C"})
        ASSERT_EQ(format.FixedTexts.Add(text), 0);
    // Stored for variant 1 only. The later call with variant 0 finds none and gets the standard
    // cell begin.
    ASSERT_EQ(AddVariantText(format.CellBeginTexts, 1, u"<aic:td alt/>"), 0);
    TabObjCreaCell cell(0, 0);
    // Set beforehand to show that SetFromFormatCell clears it.
    cell.Flagged = 1;
    // With true as the last argument the fixed texts go into the cell at once; with false, further
    // down, Texts stays empty for AddPlaceholder and AppendText to fill.
    ASSERT_EQ(cell.SetFromFormatCell(format, 1, true), 0);
    EXPECT_EQ(cell.Flagged, 0);
    EXPECT_EQ(cell.HorizontalJoin, 2);
    EXPECT_EQ(U(cell.CellTag), u"<aic:td alt/>");
    EXPECT_EQ(U(cell.EndTag), U(AicCellEnd()));
    // Without placeholders the fixed texts run together into one piece.
    ASSERT_EQ(cell.Texts.GetCount(), 1);
    EXPECT_EQ(U(cell.Texts.GetAt(0)), u"ABC");
    // With placeholders each piece is the text before one; the last stays after them.
    ASSERT_EQ(cell.SetFromFormatCell(format, 0, false), 0);
    EXPECT_EQ(U(cell.CellTag), U(AicCellBegin()));
    EXPECT_EQ(cell.Texts.GetCount(), 0);
    // The last argument is the index of the record list behind the value. List 0 also holds 12,
    // and that is where the alternative checked below comes from.
    ASSERT_EQ(cell.AddPlaceholder(element, Mark('B', 11), u"red", u"A", 0), 0);
    ASSERT_EQ(cell.AddPlaceholder(element, Mark('B', 13), u"blue", u"B", 1), 0);
    ASSERT_EQ(cell.AppendText(u"C"), 0);
    EXPECT_EQ(cell.FieldIds.GetCount(), 2);
    EXPECT_EQ(cell.FieldIds.GetAt(1).ColumnLineId, 2);
    EXPECT_EQ(U(cell.ValueTexts.GetAt(1)), u"blue");
    // The shared value has the second record's mark as its alternative; the single one none.
    ASSERT_NE(cell.Alternatives.GetMarks(0), nullptr);
    EXPECT_EQ(cell.Alternatives.GetMarks(1), nullptr);
    EXPECT_TRUE(cell.HasAlternative(0, Mark('B', 12)));
    // The placeholder's own mark does not count as an alternative.
    EXPECT_FALSE(cell.HasAlternative(0, Mark('B', 11)));
    EXPECT_FALSE(cell.HasAlternative(1, Mark('B', 12)));

    // The values red and blue do not appear in the story. They are kept in ValueTexts, and each
    // mark encloses just a full stop.
    EXPECT_EQ(StoryLines(cell.GetStoryText()),
              (std::vector<std::string>{"BeginDocument 1", "AddText \"A\"", MarkLine(Mark('B', 11)), "AddText \".\"",
                                        "EndMark 2", "AddText \"B\"", MarkLine(Mark('B', 13)), "AddText \".\"",
                                        "EndMark 2", "AddText \"C\"", "EndDocument 1"}));

    // A default cell: its text, then its placeholder; a plain text is escaped on its way in.
    TabObjCreaCell plain(1, 0);
    plain.SetDefault();
    EXPECT_EQ(U(plain.CellTag), U(AicCellBegin()));
    ASSERT_EQ(plain.AddPlaceholder(element, Mark('B', 13), u"blue", AicPlainText(u"R&D <5 "), 1), 0);
    ASSERT_EQ(plain.AppendPlainText(u" \"x\" & y"), 0);
    EXPECT_EQ(
        StoryLines(plain.GetStoryText()),
        (std::vector<std::string>{"BeginDocument 1", "AddText \"R&D <5 \"", MarkLine(Mark('B', 13)), "AddText \".\"",
                                  "EndMark 2", "AddText \" \\u0022x\\u0022 & y\"", "EndDocument 1"}));
}

// Rows by (body row, group row) flags.
void SetRows(TableObjCreator &creator, const std::vector<std::pair<int32_t, int32_t>> &flags) {
    // Drops the rows of the case before, so one creator can serve them all.
    creator.Rows.SetSize(0);
    for (auto [body, group] : flags) {
        TCObjRow row;
        row.BodyRow = body;
        row.GroupRow = group;
        // A failure here ends this helper only; the calling test goes on.
        ASSERT_EQ(creator.Rows.Add(row), 0);
    }
}

TEST(TableObjCreator, HeadAndFootRowsBlocksAndRowQueries) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> rows;
        int32_t head, foot;
    };
    // Head rows are those before the first body or group row, foot rows those after the last. In
    // the second case the group row at index 2 ends the head although its body flag is 0. Without
    // such a row nothing counts as foot.
    const std::vector<Case> cases = {
        {{{0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}}, 1, 1},
        {{{0, 0}, {0, 0}, {0, 1}, {1, 0}}, 2, 0},
        {{{0, 0}, {0, 0}, {0, 0}}, 3, 0}, // no data row: all head rows
        {{{1, 0}, {0, 0}, {0, 0}}, 0, 2},
        {{}, 0, 0},
    };
    TableObjCreator creator;
    for (const Case &c : cases) {
        SetRows(creator, c.rows);
        EXPECT_EQ(creator.GetHeadRowCount(), c.head);
        EXPECT_EQ(creator.GetFootRowCount(), c.foot);
    }

    creator.BlockCount = 3;
    // The index runs on across table rows, so with three blocks 2 and 5 are the last of their row
    // and have no next block.
    const std::vector<bool> next = {true, true, false, true, true, false};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(creator.HasNextBlock(i), next[i]) << i;

    ASSERT_EQ(creator.ColumnMap.Add(0), 0);
    ASSERT_EQ(creator.ColumnMap.Add(2), 0);
    EXPECT_EQ(creator.GetMappedColumn(1), 2);
    // An index outside the map gives -1 at either end.
    EXPECT_EQ(creator.GetMappedColumn(2), -1);
    EXPECT_EQ(creator.GetMappedColumn(-1), -1);

    // Row 0 is a head row, row 2 carries a group flag of its own, and rows 1 and 3 are plain body
    // rows.
    SetRows(creator, {{0, 0}, {1, 0}, {1, 5}, {1, 0}});
    ASSERT_EQ(creator.Columns.Add(TCObjCol()), 0);
    ASSERT_EQ(creator.Columns.Add(TCObjCol()), 0);
    // Makes row 3 wide by its cell alone, as the row's group flag is 0. The same kind of cell in
    // row 0 has no effect there.
    auto *groupCell = new TabObjCreaCell(3, 1);
    groupCell->GroupRowCell = 1;
    ASSERT_EQ(creator.AddCell(groupCell), 0);
    auto *headCell = new TabObjCreaCell(0, 1);
    headCell->GroupRowCell = 1;
    ASSERT_EQ(creator.AddCell(headCell), 0);
    EXPECT_EQ(creator.IsWideRow(0), 0); // not a body row
    EXPECT_EQ(creator.IsWideRow(1), 0);
    // The row's own group value comes back as it is, 5 and not 1. A row that is wide only through
    // its cell gives 1.
    EXPECT_EQ(creator.IsWideRow(2), 5);
    EXPECT_EQ(creator.IsWideRow(3), 1);
    // Row 4 does not exist. The flag queries answer 0 for such an index, GetRow and GetColumn a
    // null pointer.
    EXPECT_EQ(creator.IsWideRow(4), 0);
    EXPECT_EQ(creator.GetBodyRowFlag(3), 1);
    EXPECT_EQ(creator.GetBodyRowFlag(9), 0);
    EXPECT_EQ(creator.GetRow(4), nullptr);
    EXPECT_EQ(creator.GetColumn(2), nullptr);

    // Reset empties the lists and also puts the single values back: one block, and -1 for no
    // sample row.
    creator.Reset();
    EXPECT_EQ(creator.BlockCount, 1);
    EXPECT_EQ(creator.GetRowCount(), 0);
    EXPECT_EQ(creator.Cells.GetCount(), 0);
    EXPECT_EQ(creator.ColumnMap.GetCount(), 0);
    EXPECT_EQ(creator.SampleRow, -1);
}

// A cell at (row, column) with the placeholders and alternatives given.
TabObjCreaCell *Cell(int32_t row, int32_t column, std::vector<PlhMark> marks, std::vector<PlhMark> further = {}) {
    auto *cell = new TabObjCreaCell(row, column);
    cell->SetDefault();
    for (const PlhMark &mark : marks) {
        EXPECT_EQ(cell->Placeholders.Add(mark), 0);
        // One text per placeholder, even an empty one, keeps the two lists in step.
        EXPECT_EQ(cell->Texts.Add(u""), 0);
        PlhMarkArr *alternatives = nullptr;
        // The alternatives go to the first mark only, since further is emptied after use. Without
        // marks they are ignored.
        if (!further.empty()) {
            alternatives = new PlhMarkArr;
            for (const PlhMark &f : further)
                EXPECT_EQ(alternatives->Add(f), 0);
            further.clear();
        }
        // A null entry is added for a placeholder without alternatives, so that index i means the
        // same placeholder in both lists.
        EXPECT_EQ(cell->Alternatives.Append(alternatives), 0);
    }
    return cell;
}

TEST(TableObjCreator, RowsArePairedWithDocumentMarksByScore) {
    TableObjCreator creator;
    SetRows(creator, {{1, 0}, {1, 0}});
    for (int32_t j = 0; j < 3; ++j)
        ASSERT_EQ(creator.Columns.Add(TCObjCol()), 0);
    // Row 0: (0,0) two placeholders, the first with an alternative; (0,2) one; (0,1) none.
    ASSERT_EQ(creator.AddCell(Cell(0, 2, {Mark('C', 3)})), 0);
    ASSERT_EQ(creator.AddCell(Cell(0, 0, {Mark('B', 1), Mark('B', 2)}, {Mark('B', 9)})), 0);
    ASSERT_EQ(creator.AddCell(Cell(0, 1, {})), 0);
    ASSERT_EQ(creator.AddCell(Cell(1, 1, {PlhMark(), Mark('D', 4)})), 0);

    struct Case {
        std::vector<PlhMark> marks;
        int32_t score;
    };
    // A mark that equals its placeholder counts 100 and one that equals an alternative counts 1,
    // so the second case gives 1 + 100 + 100 = 201. One mismatch or a difference in number makes
    // the whole score 0.
    const std::vector<Case> cases = {
        {{Mark('B', 1), Mark('B', 2), Mark('C', 3)}, 300},
        {{Mark('B', 9), Mark('B', 2), Mark('C', 3)}, 201},             // the alternative of the first
        {{Mark('B', 2), Mark('B', 1), Mark('C', 3)}, 0},               // out of order
        {{Mark('B', 1), Mark('B', 2)}, 0},                             // placeholders left over
        {{Mark('B', 1), Mark('B', 2), Mark('C', 3), Mark('C', 4)}, 0}, // marks left over
    };
    for (const Case &c : cases) {
        PlhMarkArr given;
        for (const PlhMark &m : c.marks)
            ASSERT_EQ(given.Add(m), 0);
        EXPECT_EQ(creator.RowScore(0, given), c.score);
    }

    // The last argument is the column to start from. B 1 stands in column 0, so a search from
    // column 1 gives -1. Alternatives are found as well, as B 9 shows.
    EXPECT_EQ(creator.FindColumnWithMark(0, Mark('C', 3), 0), 2);
    EXPECT_EQ(creator.FindColumnWithMark(0, Mark('B', 9), 0), 0);
    EXPECT_EQ(creator.FindColumnWithMark(0, Mark('B', 1), 1), -1);
    EXPECT_EQ(creator.FindColumnWithMark(0, Mark('E', 1), 0), -1);
    EXPECT_TRUE(creator.RowHasPlaceholders(1));
    EXPECT_EQ(creator.FindCell(0, 1)->Column, 1);
    EXPECT_EQ(creator.FindCell(1, 0), nullptr);

    PlhMarkArr collected;
    ASSERT_EQ(creator.CollectRowPlaceholders(0, collected), 0);
    ASSERT_EQ(collected.GetCount(), 3);
    EXPECT_TRUE(collected.GetAt(2) == Mark('C', 3));
    // A placeholder without a type is left out.
    ASSERT_EQ(creator.CollectRowPlaceholders(1, collected), 0);
    // The same array held three marks before the call, so collecting starts by emptying it.
    ASSERT_EQ(collected.GetCount(), 1);
    EXPECT_TRUE(collected.GetAt(0) == Mark('D', 4));

    // Only placeholders that start a list are asked; attribute types compare their type key.
    TabObjCreaCell *cell = creator.FindCell(0, 0);
    EXPECT_FALSE(cell->HasPlaceholderLike(Mark('B', 7)));
    // Index 1 is the placeholder B 2. From here on B 7 is like it, because the field agrees and
    // the article is not compared.
    ASSERT_EQ(cell->ListStarts.Add(1), 0);
    EXPECT_TRUE(cell->HasPlaceholderLike(Mark('B', 7)));
    EXPECT_FALSE(cell->HasPlaceholderLike(Mark('C', 2)));
    TabObjCreaCell attributes(5, 0);
    PlhMark attribute('A', 'a');
    attribute.ftykeyi = 40;
    ASSERT_EQ(attributes.Placeholders.Add(attribute), 0);
    ASSERT_EQ(attributes.ListStarts.Add(0), 0);
    // The copy gets another article and still matches; only the change of ftykeyi from 40 to 41
    // makes it differ.
    PlhMark other = attribute;
    other.artkeyi = 3;
    EXPECT_TRUE(attributes.HasPlaceholderLike(other));
    other.ftykeyi = 41;
    EXPECT_FALSE(attributes.HasPlaceholderLike(other));
}

TEST(TableObjCreator, TheTableTextReadsBackWithItsRowsSpansAndCells) {
    TableObjCreator creator;
    creator.TableTag = AicTableBegin();
    SetRows(creator, {{0, 0}, {1, 0}, {1, 0}, {0, 0}});
    // Each row and column carries its own attribute text; these give the four BeginRow and three
    // BeginColumn lines counted below.
    for (int32_t i = 0; i < creator.GetRowCount(); ++i)
        creator.Rows.GetAt(i).RowText = AicRowText();
    for (int32_t j = 0; j < 3; ++j) {
        TCObjCol column;
        column.ColumnText = AicColText();
        ASSERT_EQ(creator.Columns.Add(column), 0);
    }
    // h and v are joins, the further columns and rows covered, so 1 gives a span of 2.
    auto add = [&](int32_t row, int32_t column, int32_t h, int32_t v, const char16_t *text) {
        auto *cell = new TabObjCreaCell(row, column);
        cell->SetDefault();
        cell->HorizontalJoin = h;
        cell->VerticalJoin = v;
        ASSERT_EQ(cell->AppendText(text), 0);
        ASSERT_EQ(creator.AddCell(cell), 0);
    };
    // Fills a position under a spanning cell. Its text is there to show that nothing of a covered
    // cell is written.
    auto cover = [&](int32_t row, int32_t column, int32_t anchorRow, int32_t anchorColumn) {
        auto *cell = new TabObjCreaCell(row, column);
        cell->AnchorRow = anchorRow;
        cell->AnchorColumn = anchorColumn;
        ASSERT_EQ(cell->AppendText(u"covered"), 0);
        ASSERT_EQ(creator.AddCell(cell), 0);
    };
    // The cell at (0, 0) covers (0, 1) to its right, and the one at (1, 0) covers (2, 0) below it.
    add(0, 0, 1, 0, u"wide");
    cover(0, 1, 0, 0);
    add(0, 2, 0, 0, u"head");
    add(1, 0, 0, 1, u"tall");
    add(1, 1, 0, 0, u"b11");
    add(1, 2, 0, 0, u"b12");
    cover(2, 0, 1, 0);
    add(2, 1, 0, 0, u"b21");
    add(2, 2, 5, 0, u"b22"); // a span past the edge is clamped
    // Row 3 has no cell: its row element stays empty.

    ZTWString text;
    ASSERT_EQ(creator.GetTableText(text), 0);
    EXPECT_EQ(U(text).find(u"covered"), std::u16string::npos);
    InRecordingTableDriver target;
    InXMLTableReadDriver reader(&target);
    // The texts are joined as UTF-16 strings first, with the document's begin and end around the
    // table.
    ASSERT_EQ(reader.ReadText(W(U(AicTableDocBegin()) + U(text) + U(AicTableDocEnd()))), 0);
    std::vector<std::string> cells;
    int rowAttrs = 0, columnAttrs = 0;
    for (const std::string &line : target.GetLines()) {
        if (line.rfind("BeginTable ", 0) == 0) {
            EXPECT_EQ(line, "BeginTable 3 2 1 1"); // columns, body rows, head rows, foot rows
        }
        // Each comparison adds 1 when the line starts with the prefix. "BeginCellRow" does not
        // start with "BeginRow " and so is not counted.
        rowAttrs += line.rfind("BeginRow ", 0) == 0;
        columnAttrs += line.rfind("BeginColumn ", 0) == 0;
        // Here "BeginCell" has no trailing space, so that it also takes the "BeginCellRow" lines
        // and the row structure is compared too.
        if (line.rfind("BeginCell", 0) == 0 || line.rfind("AddText", 0) == 0 || line.rfind("EndCellRow", 0) == 0)
            cells.push_back(line);
    }
    EXPECT_EQ(rowAttrs, 4);
    EXPECT_EQ(columnAttrs, 3);
    // Cells read as column, row, columns spanned, rows spanned.
    EXPECT_EQ(cells, (std::vector<std::string>{
                         "BeginCellRow 0",   "BeginCell 0 0 2 1", "AddText \"wide\"", "BeginCell 2 0 1 1",
                         "AddText \"head\"", "EndCellRow",        "BeginCellRow 1",   "BeginCell 0 1 1 2",
                         "AddText \"tall\"", "BeginCell 1 1 1 1", "AddText \"b11\"",  "BeginCell 2 1 1 1",
                         "AddText \"b12\"",  "EndCellRow",        "BeginCellRow 2",   "BeginCell 1 2 1 1",
                         "AddText \"b21\"",  "BeginCell 2 2 1 1", "AddText \"b22\"",  "EndCellRow",
                         "BeginCellRow 3",   "EndCellRow"}));

    // No rows: the table text, empty row attributes, the column attributes, the end.
    TableObjCreator empty;
    empty.TableTag = AicTableBegin();
    ZTWString bare;
    ASSERT_EQ(TabTxt::BuildAicTable(empty, bare), 0);
    // All four counts in the table text are 0, and both attribute groups are written although they
    // hold nothing.
    EXPECT_EQ(U(bare), U(ExpandTableTokens(AicTableBegin(), 0, 0, 0, 0)) + U(AicRowAttrBegin()) + U(AicRowAttrEnd()) +
                           U(AicColAttrBegin()) + U(AicColAttrEnd()) + U(AicTableEnd()));
}

// Filled by the recording routines, whose lambdas capture nothing. wrap starts at -1 so that a 0
// shows it was really passed.
struct Received {
    std::u16string text;
    int32_t wrap = -1;
    int32_t calls = 0;
};
Received g_received;

TEST(TableObjCreator, FinishedTextsGoToTheBoxThroughTheRoutinesOfItsKind) {
    IxBox box;
    {
        // With the slot empty both calls return ERR_SUBSYS. The block ends this state before the
        // recording routines go in.
        testsupport::ScopedSlot<IxBoxAicRoutines> none(IxBoxAicHostSlot);
        none.Clear();
        EXPECT_EQ(TabTxt::PutStoryText(u"<story/>", box), ZTErr::ERR_SUBSYS);
        EXPECT_EQ(TabTxt::PutTableText(u"<table/>", box), ZTErr::ERR_SUBSYS);
    }
    // The record is global, so it is reset before anything is counted.
    g_received = Received();
    IxBoxAicRoutines recording{};
    recording.storyFromAicText = [](const ZTWString &text, IxBox &, int32_t wrap) {
        g_received.text = U(text);
        g_received.wrap = wrap;
        ++g_received.calls;
        return 0;
    };
    recording.tableFromAicText = [](const ZTWString &text, IxBox &) {
        g_received.text = U(text);
        ++g_received.calls;
        // A value other than 0, to show that PutTableText hands on the routine's result instead of
        // replacing it.
        return 0x70035;
    };
    testsupport::ScopedSlot<IxBoxAicRoutines> slot(IxBoxAicHostSlot, recording);
    EXPECT_EQ(TabTxt::PutStoryText(u"<story/>", box), 0);
    EXPECT_EQ(g_received.text, u"<story/>");
    // The caller gives no wrap value; PutStoryText passes 0 on its own.
    EXPECT_EQ(g_received.wrap, 0);
    // The reader's error comes back to the caller.
    EXPECT_EQ(TabTxt::PutTableText(u"<table/>", box), 0x70035);
    EXPECT_EQ(g_received.text, u"<table/>");
    // One call for each text, so neither reached its routine twice.
    EXPECT_EQ(g_received.calls, 2);
}

} // namespace TableObjCreatorTest

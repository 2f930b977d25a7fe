// The object creator on logical tables of the in-memory data source: blocks, variants, format
// fitting, spans, lists and titles, every table text read back through the aic table reader.
#include "host/values/records/PlhMark.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "interchange/drivers/InRecordingTableDriver.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TabObjColumnInfos.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/data/TableErrors.h"
#include "tables/format/TabObjFmtCell.h"
#include "tables/format/TabObjFmtCellGroup.h"
#include "tables/format/TabObjFmtColGroup.h"
#include "tables/format/TabObjFmtLine.h"
#include "tables/format/TabObjFmtListSep.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/TableObjFormat.h"
#include "tests/support/TestText.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TableObjCreatorCreateTest {

using memtable::MemTableData;
using testsupport::U;
using testsupport::W;

// The cells, their rows, the format's body line and its field ids share this line id, so a format
// made by Format can be matched with rows made by Row.
constexpr int32_t kLine = 0x101;
constexpr int32_t kGroupLine = 0x201;
// Cell stores this as the dominant group and the format helpers use it as the group key, so data
// and format describe the same single column group.
constexpr int32_t kContext = 7;

// A cell of field f showing the records, one list per value.
TREle3 *Cell(MemTableData &data, int32_t f, std::vector<std::vector<int32_t>> values, int32_t key = 1,
             int32_t body = 1) {
    // The cell takes its data source by address, so each test declares the data before the table
    // and the table is destroyed first.
    auto *cell = new TREle3(&data);
    cell->FieldId = f;
    cell->BodyCell = body;
    cell->ColumnGroupKey = key;
    cell->DominantGroup = kContext;
    cell->LineId = kLine;
    cell->ColumnLineId = f;
    // What makes a list is the number of inner vectors, not of keys: {{1}, {3}, {6}} sets 1, while
    // {{1}} and {{1, 3}} leave 0. An empty outer vector also leaves 0 and adds no record list.
    cell->List = values.size() > 1 ? 1 : 0;
    for (const auto &keys : values) {
        auto *list = new ZTKeyArr();
        for (int32_t k : keys)
            EXPECT_EQ(list->Add(k), 0);
        EXPECT_EQ(cell->Records.AddList(list), 0);
    }
    return cell;
}

// The defaults give a plain body row whose first and last line are both kLine, the line that
// Format describes. The row takes the cells in vector order, which is their column order.
TMRow3 *Row(std::vector<TREle3 *> cells, int32_t lineId = kLine, int32_t body = 1, int32_t group = 0) {
    auto *row = new TMRow3(0);
    row->LastLineId = lineId;
    row->FirstLineId = lineId;
    row->BodyRow = body;
    row->GroupRow = group;
    for (TREle3 *cell : cells)
        EXPECT_EQ(row->AddCell(cell), 0);
    return row;
}

// One body row per record, each showing the record's price (field 3).
void PriceRows(MemTableData &data, _TMRowArr3 &table, int32_t count) {
    // Record keys start at 1, so the row at index r shows record r + 1. The expected keys in the
    // block cases rest on this.
    for (int32_t r = 1; r <= count; ++r)
        ASSERT_EQ(table.AddRow(Row({Cell(data, 3, {{r}})})), 0);
}

// The record keys of the placeholders of every cell of a row, by column; -1 where no cell is.
std::vector<std::vector<int32_t>> Records(const TableObjCreator &creator, int32_t row) {
    // An empty inner vector and {-1} mean different things: the first is a cell without
    // placeholders, such as a title, the second a position where FindCell gives null, such as the
    // open end of a last block.
    std::vector<std::vector<int32_t>> out;
    for (int32_t c = 0; c < creator.GetColumnCount(); ++c) {
        const TabObjCreaCell *cell = creator.FindCell(row, c);
        std::vector<int32_t> keys;
        if (!cell)
            keys.push_back(-1);
        for (int32_t i = 0; cell && i < cell->Placeholders.GetCount(); ++i)
            keys.push_back(cell->GetPlaceholder(i).artkeyi);
        out.push_back(keys);
    }
    return out;
}

// Characters outside ASCII become question marks, so the result serves failure messages and is no
// basis for comparing texts.
std::string U8(const ZTWString &text) {
    std::string out;
    for (char16_t c : U(text))
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// The table text read by the aic table reader: the table line, then per cell its position and
// span, its texts and its marks by record key.
std::vector<std::string> ReadBack(const TableObjCreator &creator) {
    // The creator yields a table fragment, so the document begin and end are put around it before
    // the reader gets it. A text that cannot be read back fails here, and the message shows it.
    ZTWString text;
    EXPECT_EQ(creator.GetTableText(text), 0);
    InRecordingTableDriver target;
    InXMLTableReadDriver reader(&target);
    EXPECT_EQ(reader.ReadText(W(U(AicTableDocBegin()) + U(text) + U(AicTableDocEnd()))), 0) << U8(text);
    // Calls other than tables, cells, texts and marks are dropped, and texts on both sides of a
    // dropped call are joined as well. Joining cuts the closing quote of the last line and appends
    // what follows the opening quote of the new one: "." and ")" become ".)". A mark is kept as a
    // bare word, so which record it shows has to be checked through Records.
    std::vector<std::string> out;
    for (const std::string &line : target.GetLines()) {
        const std::string add = "AddText \"";
        // The texts of consecutive calls joined into one.
        if (line.rfind(add, 0) == 0 && !out.empty() && out.back().rfind(add, 0) == 0)
            out.back() = out.back().substr(0, out.back().size() - 1) + line.substr(add.size());
        else if (line.rfind("BeginTable ", 0) == 0 || line.rfind("BeginCell ", 0) == 0 || line.rfind(add, 0) == 0)
            out.push_back(line);
        else if (line.rfind("BeginMark", 0) == 0)
            out.push_back("mark");
    }
    return out;
}

// Five one-cell rows are laid out with different block values. Records shows where each record
// landed, and the text read back confirms the same column and row counts.
TEST(TableObjCreatorCreate, BodyRowsRunDownTheBlocksColumnOrRowFirst) {
    struct Case {
        int32_t blockValue;
        uint16_t blocks;
        std::vector<std::vector<std::vector<int32_t>>> rows;
    };
    // The rows are indexed by table row, then by block, then by record key. Values 2 and 0x10002
    // both give two blocks of three rows, but the first puts record 4 beside record 1 and the
    // second puts record 2 there. Five records leave the sixth position without a cell, hence the
    // {-1}.
    const std::vector<Case> cases = {
        // Column-first: three rows per block; the second block ends early.
        {2, 2, {{{1}, {4}}, {{2}, {5}}, {{3}, {-1}}}},
        {0x10002, 2, {{{1}, {2}}, {{3}, {4}}, {{5}, {-1}}}},
        // No value, or one above the longest run, takes the run's length.
        {0, 5, {{{1}, {2}, {3}, {4}, {5}}}},
        {9, 5, {{{1}, {2}, {3}, {4}, {5}}}},
        {1, 1, {{{1}}, {{2}}, {{3}}, {{4}}, {{5}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.blockValue);
        MemTableData data = memtable::SampleData();
        _TMRowArr3 table;
        PriceRows(data, table, 5);
        TableObjCreator creator;
        ASSERT_EQ(creator.Create(&table, nullptr, nullptr, c.blockValue, 0, false), 0);
        EXPECT_EQ(creator.BlockCount, c.blocks);
        // An assertion rather than an expectation, because the loop below indexes c.rows by the
        // creator's row number.
        ASSERT_EQ(creator.GetRowCount(), static_cast<int32_t>(c.rows.size()));
        ASSERT_EQ(creator.GetColumnCount(), c.blocks);
        for (int32_t r = 0; r < creator.GetRowCount(); ++r)
            EXPECT_EQ(Records(creator, r), c.rows[r]) << r;
        // Every block but the last ends at its cell.
        if (c.blocks > 1) {
            // Row 0 is used because it has a cell in each block in these cases, whereas the last
            // row may have none in the last block.
            EXPECT_EQ(creator.FindCell(0, 0)->BlockEnd, 1);
            EXPECT_EQ(creator.FindCell(0, c.blocks - 1)->BlockEnd, 0);
            // A column group followed by another block has -2 as its next key. At the outer edges
            // of the table the keys are -3 before the first group and -1 after the last, as Format
            // sets them.
            EXPECT_EQ((*creator.ColumnGroups)[0].NextKey, -2);
        }
        const std::vector<std::string> lines = ReadBack(creator);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "BeginTable " + std::to_string(c.blocks) + " " + std::to_string(c.rows.size()) + " 0 0");
    }
}

// A format of one column group and one cell group for the given cells of field ids (0: a cell
// without field), with its table and row texts.
std::unique_ptr<TableObjFormat> Format(const std::vector<int32_t> &fields, int32_t blocks = 1) {
    // The result fits a table of one block whose cells come from Cell and whose rows come from
    // Row. Columns and body cells are added in the same loop, so the column at index i and the
    // cell at index i belong to the same entry of fields. Tests then adjust single parts of it
    // before calling Create.
    auto format = std::make_unique<TableObjFormat>();
    format->BlockCount = blocks;
    format->TableBeginText = AicTableBegin();
    auto *columns = new TabObjFmtColGroup;
    columns->Key = kContext;
    // These two keys say that the group has no neighbour on either side, -3 for the start of the
    // table and -1 for its end. The cell group below needs the same pair, since it describes the
    // same columns.
    columns->PreviousKey = -3;
    columns->NextKey = -1;
    auto *line = new TabObjFmtLine;
    line->LineId = kLine;
    // Variant 0 is the only row text set here; a test that wants others adds them to the same
    // list.
    EXPECT_EQ(AddVariantText(line->RowTexts, 0, AicRowText()), 0);
    auto *cells = new TabObjFmtCellGroup;
    cells->Key = kContext;
    cells->PreviousKey = -3;
    cells->NextKey = -1;
    for (int32_t f : fields) {
        TabObjFmtColumn column;
        column.ColumnText = AicColText();
        EXPECT_EQ(columns->Columns.Add(column), 0);
        auto *cell = new TabObjFmtCell;
        if (f != 0) {
            // The field id carries the same three values that Cell stores as field, line and
            // column line. A different line id here would describe another field than the one in
            // the data.
            EXPECT_EQ(cell->FieldIds.Add(TableFieldId(f, kLine, f)), 0);
            // A cell of n fields has n + 1 fixed texts, one before each field and one after the
            // last. Field 3 therefore gets "(3" and ")", and the brackets in the text read back
            // show that a cell came from the format.
            EXPECT_EQ(cell->FixedTexts.Add(W(u"(" + MemTableData::Number(f))), 0);
            EXPECT_EQ(cell->FixedTexts.Add(u")"), 0);
        } else {
            EXPECT_EQ(cell->FixedTexts.Add(u"fixed"), 0);
        }
        EXPECT_EQ(cells->Cells.Append(cell), 0);
    }
    EXPECT_EQ(line->CellGroups.Append(cells), 0);
    EXPECT_EQ(format->BodyLines.Append(line), 0);
    EXPECT_EQ(format->ColGroups.Append(columns), 0);
    return format;
}

// With six rows the first takes variant 2 and the last variant 3. The four between alternate from
// variant 0, so rows 1 and 3 have variant 0 and rows 2 and 4 have variant 1.
TEST(TableObjCreatorCreate, RowsOfARunAlternateAndTheFirstAndLastRowsHaveTheirOwnVariant) {
    MemTableData data = memtable::SampleData();
    _TMRowArr3 table;
    PriceRows(data, table, 6);
    std::unique_ptr<TableObjFormat> format = Format({3});
    TabObjFmtLine &line = *format->BodyLines.GetItem(0);
    // Each added variant has its own height, 2, 3 and 4 for variants 1, 2 and 3, so that the four
    // row texts differ and the comparison can tell which one a row took.
    for (int32_t v = 1; v <= 3; ++v)
        ASSERT_EQ(AddVariantText(line.RowTexts, v,
                                 W(u"<aic:row num=\"%R\"><aic:trwheight val=\"" + MemTableData::Number(v + 1) +
                                   u"\"/></aic:row>")),
                  0);
    TableObjCreator creator;
    ASSERT_EQ(creator.Create(&table, format.get(), nullptr, 1, 0, false), 0);
    ASSERT_EQ(creator.GetRowCount(), 6);
    std::vector<std::u16string> texts;
    for (int32_t r = 0; r < 6; ++r)
        texts.push_back(U(creator.GetRow(r)->RowText));
    // The rows are compared with the unfilled templates: RowText still holds the %R of the variant
    // it was taken from.
    const std::u16string v0 = U(AicRowText()), v1 = U(GetVariantText(line.RowTexts, 1)),
                         v2 = U(GetVariantText(line.RowTexts, 2)), v3 = U(GetVariantText(line.RowTexts, 3));
    EXPECT_EQ(texts, (std::vector<std::u16string>{v2, v0, v1, v0, v1, v3}));
    // The format cell's fixed texts stand around the value's placeholder.
    const std::vector<std::string> lines = ReadBack(creator);
    ASSERT_GE(lines.size(), 4u);
    // The range skips the table line and covers the first cell. The dot before the closing bracket
    // comes with the mark, as it also follows marks in cells that have no format texts.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 5),
              (std::vector<std::string>{"BeginCell 0 0 1 1", "AddText \"(3\"", "mark", "AddText \".)\""}));
}

// The same two data rows are laid out with formats that fit partly, not at all and exactly. The
// second argument of Create is the plain format and the third the preferred one, and the result
// for a misfit depends on which of them it is.
TEST(TableObjCreatorCreate, FormatColumnsAreFittedToTheDataFields) {
    MemTableData data = memtable::SampleData();
    auto rows = [&](_TMRowArr3 &table) {
        for (int32_t r = 1; r <= 2; ++r)
            ASSERT_EQ(table.AddRow(Row({Cell(data, 1, {{r}}), Cell(data, 2, {{r}}), Cell(data, 3, {{r}})})), 0);
    };
    // The format lacks field 2 and has field 9, which the data lacks: 2 gets a default column,
    // 9's column is made and removed again.
    std::unique_ptr<TableObjFormat> format = Format({1, 9, 3});
    {
        _TMRowArr3 table;
        rows(table);
        TableObjCreator creator;
        // Passed as the preferred format, the partial fit is no error. Columns 1, 9, 3 become 1,
        // 2, 3: the one for field 9 goes, and one for field 2 is inserted between its neighbours.
        ASSERT_EQ(creator.Create(&table, nullptr, format.get(), 1, 0, false), 0);
        EXPECT_EQ(creator.FormatDropped, 0);
        ASSERT_EQ(creator.GetColumnCount(), 3);
        EXPECT_EQ(creator.GetColumn(0)->FromFormat, 1);
        EXPECT_EQ(creator.GetColumn(1)->FromFormat, 0);
        // The inserted column carries the field it was inserted for.
        ASSERT_EQ(creator.GetColumn(1)->Fields.GetCount(), 1);
        EXPECT_EQ(creator.GetColumn(1)->Fields.GetAt(0), 2);
        EXPECT_EQ(creator.GetColumn(2)->FromFormat, 1);
        EXPECT_EQ(Records(creator, 1), (std::vector<std::vector<int32_t>>{{2}, {2}, {2}}));
        const std::vector<std::string> lines = ReadBack(creator);
        // Column 1 has its mark without brackets, since an inserted column has no fixed texts of
        // the format, while columns 0 and 2 keep theirs.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
                  (std::vector<std::string>{"BeginTable 3 2 0 0", "BeginCell 0 0 1 1", "AddText \"(1\"", "mark",
                                            "AddText \".)\"", "BeginCell 1 0 1 1", "mark", "AddText \".\"",
                                            "BeginCell 2 0 1 1", "AddText \"(3\""}));
    }
    {
        // As the plain format the misfit is reported; the table is made all the same.
        _TMRowArr3 table;
        rows(table);
        TableObjCreator creator;
        EXPECT_EQ(creator.Create(&table, format.get(), nullptr, 1, 0, false), TableErr::FORMAT_NOTFIT);
        EXPECT_EQ(creator.GetColumnCount(), 3);
        EXPECT_EQ(creator.GetRowCount(), 2);
    }
    {
        // A format that misses every field is dropped for the default texts.
        std::unique_ptr<TableObjFormat> foreign = Format({7, 8, 9});
        _TMRowArr3 table;
        rows(table);
        TableObjCreator creator;
        // Unlike the partial misfit above, this returns 0 although the format is again the plain
        // one. FormatDropped is what tells the caller that the format was not used.
        ASSERT_EQ(creator.Create(&table, foreign.get(), nullptr, 1, 0, false), 0);
        EXPECT_EQ(creator.FormatDropped, 1);
        EXPECT_EQ(U(creator.TableTag), U(AicTableBegin()));
        EXPECT_EQ(Records(creator, 0), (std::vector<std::vector<int32_t>>{{1}, {1}, {1}}));
    }
    {
        // An exact format and an equally good preferred one: the preferred one is used.
        std::unique_ptr<TableObjFormat> exact = Format({1, 2, 3}), preferred = Format({1, 2, 3});
        // The appended comment is the only difference between the two formats, so the table tag
        // shows which of them was chosen.
        preferred->TableBeginText = W(U(AicTableBegin()) + u"<!--preferred-->");
        _TMRowArr3 table;
        rows(table);
        TableObjCreator creator;
        ASSERT_EQ(creator.Create(&table, exact.get(), preferred.get(), 1, 0, false), 0);
        EXPECT_EQ(U(creator.TableTag), U(preferred->TableBeginText));
        EXPECT_EQ(creator.Format, nullptr);
    }
}

// One creator goes through two failures and then a success, which shows that a failed Create also
// decides what GetTableText returns until the next Create.
TEST(TableObjCreatorCreate, TablesTheCreatorCannotLayOutGiveItsCode) {
    MemTableData data = memtable::SampleData();
    _TMRowArr3 table;
    // Only empty cells: there is no sample row.
    ASSERT_EQ(table.AddRow(Row({Cell(data, 0, {})})), 0);
    TableObjCreator creator;
    EXPECT_EQ(creator.Create(&table, nullptr, nullptr, 1, 0, false), TableErr::NOPARAMS);
    EXPECT_EQ(creator.GetRowCount(), 0);
    // Nothing to write either: not an empty table.
    ZTWString text(u"stale");
    // The text is filled beforehand so that the length check proves that the failing call empties
    // it and does not just leave it alone.
    EXPECT_EQ(creator.GetTableText(text), TableErr::NOPARAMS);
    EXPECT_EQ(text.GetLength(), 0);
    EXPECT_EQ(creator.Create(nullptr, nullptr, nullptr, 1, 0, false), TableErr::NOPARAMS);
    EXPECT_EQ(creator.GetTableText(text), TableErr::NOPARAMS);
    // A good creation after it writes again.
    MemTableData good = memtable::SampleData();
    _TMRowArr3 rows;
    ASSERT_EQ(rows.AddRow(Row({Cell(good, 3, {{1}})})), 0);
    ASSERT_EQ(creator.Create(&rows, nullptr, nullptr, 1, 0, false), 0);
    EXPECT_EQ(creator.GetTableText(text), 0);
    EXPECT_GT(text.GetLength(), 0);
}

// A data source whose list separator and field names need escaping in aic text.
class MarkupData : public MemTableData {
public:
    // The field name and the separator contain characters with a meaning in markup. The reader
    // gives them back as plain text only if the creator escaped them. The record keys are 1, 3 and
    // 6, with gaps, so the tests name them one by one.
    MarkupData()
        : MemTableData({{1, u"R&D <5"}, {3, u"price"}},
                       {{1, {{1, u"A"}, {3, u"10"}}}, {3, {{1, u"B"}, {3, u"20"}}}, {6, {{1, u"C"}, {3, u"30"}}}}) {}
    // The argument is ignored, so the separator is the same for any field.
    ZTWString GetSeparatorText(int32_t) override { return u" & "; }
};

// The same list of three values is written once with a separator set in the format and once
// without a format, where GetSeparatorText supplies it.
TEST(TableObjCreatorCreate, ListValuesAreSeparatedByTheFormatsSeparatorOrTheDataSourcesEscaped) {
    MarkupData data;
    auto table = [&](_TMRowArr3 &rows) { ASSERT_EQ(rows.AddRow(Row({Cell(data, 3, {{1}, {3}, {6}})})), 0); };
    std::unique_ptr<TableObjFormat> format = Format({3});
    TabObjFmtListSep separator;
    separator.FieldId = 3;
    separator.LineId = kLine;
    separator.SeparatorText = u", ";
    // The separator is found by field and line, so both are set to those of the list cell.
    ASSERT_EQ(format->BodyLines.GetItem(0)->CellGroups.GetItem(0)->GetCell(0)->ListSeps.Add(separator), 0);
    struct Case {
        const TableObjFormat *format;
        std::vector<std::string> story;
    };
    const std::vector<Case> cases = {
        {format.get(),
         {"AddText \"(3\"", "mark", "AddText \"., \"", "mark", "AddText \"., \"", "mark", "AddText \".)\""}},
        {nullptr, {"mark", "AddText \". & \"", "mark", "AddText \". & \"", "mark", "AddText \".\""}},
    };
    for (const Case &c : cases) {
        _TMRowArr3 rows;
        table(rows);
        TableObjCreator creator;
        ASSERT_EQ(creator.Create(&rows, c.format, nullptr, 1, 0, false), 0);
        const TabObjCreaCell *cell = creator.FindCell(0, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Records(creator, 0), (std::vector<std::vector<int32_t>>{{1, 3, 6}}));
        // Three values in one cell form one list, which starts at placeholder 0. The start is an
        // index into the placeholders, not a record key.
        ASSERT_EQ(cell->ListStarts.GetCount(), 1);
        EXPECT_EQ(cell->ListStarts.GetAt(0), 0);
        std::vector<std::string> lines = ReadBack(creator);
        ASSERT_GE(lines.size(), 2u);
        // The first two lines are the table and its only cell, so the story begins with the cell's
        // content. In "., " the dot belongs to the mark before it and the rest is the separator.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), c.story);
    }
}

// The fifth argument of Create asks for titles and the sixth chooses between a title row on top
// and a title column on the left. The titles are the field names of the data source.
TEST(TableObjCreatorCreate, TitlesAsARowOrAColumnArriveAsText) {
    MarkupData data;
    auto fill = [&](_TMRowArr3 &rows) {
        for (int32_t r : {1, 3})
            ASSERT_EQ(rows.AddRow(Row({Cell(data, 1, {{r}}, 1, 0), Cell(data, 3, {{r}})})), 0);
    };
    {
        _TMRowArr3 rows;
        fill(rows);
        TableObjCreator creator;
        ASSERT_EQ(creator.Create(&rows, nullptr, nullptr, 1, 1, false), 0);
        ASSERT_EQ(creator.GetRowCount(), 3);
        EXPECT_EQ(creator.GetHeadRowCount(), 1);
        // The creator counts three rows with the title row included. The table line counts two
        // columns, two body rows and one head row, so there the title is not among the body rows.
        const std::vector<std::string> lines = ReadBack(creator);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
                  (std::vector<std::string>{"BeginTable 2 2 1 0", "BeginCell 0 0 1 1", "AddText \"R&D <5\"",
                                            "BeginCell 1 0 1 1", "AddText \"price\""}));
    }
    {
        // The title column: every row the title of its own first body cell.
        _TMRowArr3 rows;
        fill(rows);
        // The cells of field 1 are made as non-body cells, so the first body cell of a row is the
        // price. Turning this one into a body cell gives the second row the title of field 1 and
        // shows that titles are chosen row by row.
        rows.GetRow(1)->GetCell(0)->BodyCell = 1;
        TableObjCreator creator;
        ASSERT_EQ(creator.Create(&rows, nullptr, nullptr, 1, 1, true), 0);
        EXPECT_EQ(creator.TitleColumn, 1);
        ASSERT_EQ(creator.GetColumnCount(), 3);
        EXPECT_EQ(creator.GetColumn(0)->Fields.GetCount(), 0);
        EXPECT_EQ(Records(creator, 0), (std::vector<std::vector<int32_t>>{{}, {1}, {1}}));
        const std::vector<std::string> lines = ReadBack(creator);
        std::vector<std::string> titles;
        // The title is the line right after the BeginCell of column 0; the bound i + 1 keeps that
        // access inside the vector.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].rfind("BeginCell 0 ", 0) == 0)
                titles.push_back(lines[i + 1]);
        EXPECT_EQ(titles, (std::vector<std::string>{"AddText \"price\"", "AddText \"R&D <5\""}));
    }
}

// Head cells are joined in both directions and a foot cell spans the table. The result is checked
// in the creator's cells and then in the text, where covered cells must not appear.
TEST(TableObjCreatorCreate, HeadLineCellsSpanAcrossAndDownThroughCoveredFormatCells) {
    MemTableData data = memtable::SampleData();
    _TMRowArr3 table;
    ASSERT_EQ(table.AddRow(Row({Cell(data, 1, {{1}}), Cell(data, 2, {{1}}), Cell(data, 3, {{1}})})), 0);
    std::unique_ptr<TableObjFormat> format = Format({1, 2, 3});
    // Each pair gives the column span and whether the cell is covered from above. The lines are
    // appended in call order, so they must be added from top to bottom and before Create.
    auto headLine = [&](std::vector<std::pair<int32_t, bool>> cells) {
        auto *line = new TabObjFmtLine;
        auto *group = new TabObjFmtCellGroup;
        group->Key = kContext;
        group->PreviousKey = -3;
        group->NextKey = -1;
        for (const auto &[span, down] : cells) {
            auto *cell = new TabObjFmtCell;
            cell->ColumnSpan = span;
            cell->CoveredVertically = down;
            EXPECT_EQ(cell->FixedTexts.Add(u"h"), 0);
            EXPECT_EQ(group->Cells.Append(cell), 0);
        }
        EXPECT_EQ(line->CellGroups.Append(group), 0);
        EXPECT_EQ(format->HeadLines.Append(line), 0);
    };
    // The first cell takes its right neighbour in; the next line's first two are covered from above.
    headLine({{0, false}, {-1, false}, {0, false}});
    // With the line above, this forms a square of two by two: (0, 1), (1, 0) and (1, 1) are
    // covered by (0, 0), while column 2 keeps a cell of its own in both lines.
    headLine({{0, true}, {0, true}, {0, false}});
    // A foot line of one cell across the three columns.
    auto *foot = new TabObjFmtLine;
    auto *footGroup = new TabObjFmtCellGroup;
    footGroup->Key = kContext;
    footGroup->PreviousKey = -3;
    footGroup->NextKey = -1;
    auto *footCell = new TabObjFmtCell;
    // The span counts the further columns, not the width: 2 covers three columns and is read back
    // as a width of 3.
    footCell->ColumnSpan = 2;
    ASSERT_EQ(footCell->FixedTexts.Add(u"foot"), 0);
    ASSERT_EQ(footGroup->Cells.Append(footCell), 0);
    ASSERT_EQ(foot->CellGroups.Append(footGroup), 0);
    ASSERT_EQ(format->FootLines.Append(foot), 0);
    TableObjCreator creator;
    ASSERT_EQ(creator.Create(&table, format.get(), nullptr, 1, 0, false), 0);
    ASSERT_EQ(creator.GetRowCount(), 4);
    EXPECT_EQ(creator.GetHeadRowCount(), 2);
    EXPECT_EQ(creator.GetFootRowCount(), 1);
    const TabObjCreaCell *wide = creator.FindCell(0, 0);
    ASSERT_NE(wide, nullptr);
    // The joins count in the same way, so 1 across and 1 down stand for the two by two cell in the
    // text.
    EXPECT_EQ(wide->HorizontalJoin, 1);
    EXPECT_EQ(wide->VerticalJoin, 1);
    for (auto [r, c] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 0}, {1, 1}}) {
        // The start values are no valid position, so an anchor that was not filled in cannot pass
        // for (0, 0).
        int32_t ar = -9, ac = -9;
        ASSERT_NE(creator.FindCell(r, c), nullptr);
        EXPECT_TRUE(creator.FindCell(r, c)->GetAnchor(ar, ac));
        EXPECT_EQ(std::make_pair(ar, ac), std::make_pair(0, 0));
    }
    std::vector<std::string> cells;
    for (const std::string &line : ReadBack(creator))
        if (line.rfind("BeginCell ", 0) == 0)
            cells.push_back(line);
    // The numbers are column, row, width and height. The three covered cells are missing, and the
    // foot line is row 3 after two head rows and one body row.
    EXPECT_EQ(cells, (std::vector<std::string>{"BeginCell 0 0 2 2", "BeginCell 2 0 1 1", "BeginCell 2 1 1 1",
                                               "BeginCell 0 2 1 1", "BeginCell 1 2 1 1", "BeginCell 2 2 1 1",
                                               "BeginCell 0 3 3 1"}));
}

TEST(TableObjCreatorCreate, ARemovedFormatColumnTakesItsCellsAndNarrowsASpanOverIt) {
    MemTableData data = memtable::SampleData();
    _TMRowArr3 table;
    ASSERT_EQ(table.AddRow(Row({Cell(data, 1, {{1}}), Cell(data, 3, {{1}})})), 0);
    // The data has no field 9: its format column goes, and the head cell over it narrows.
    std::unique_ptr<TableObjFormat> format = Format({1, 9, 3});
    auto *line = new TabObjFmtLine;
    auto *group = new TabObjFmtCellGroup;
    group->Key = kContext;
    group->PreviousKey = -3;
    group->NextKey = -1;
    // Two cells fill three format columns: the first covers fields 1 and 9, the second stands over
    // field 3. Once column 1 is removed, the span shrinks from 1 to 0 and the second cell moves
    // from column 2 to column 1.
    for (int32_t span : {1, 0}) {
        auto *cell = new TabObjFmtCell;
        cell->ColumnSpan = span;
        ASSERT_EQ(cell->FixedTexts.Add(span ? u"wide" : u"narrow"), 0);
        ASSERT_EQ(group->Cells.Append(cell), 0);
    }
    ASSERT_EQ(line->CellGroups.Append(group), 0);
    ASSERT_EQ(format->HeadLines.Append(line), 0);
    TableObjCreator creator;
    ASSERT_EQ(creator.Create(&table, nullptr, format.get(), 1, 0, false), 0);
    ASSERT_EQ(creator.RemovedColumns.GetCount(), 1);
    // The index is the column's place in the format's layout, before the columns to its right
    // moved up.
    EXPECT_EQ(creator.RemovedColumns.GetAt(0), 1);
    EXPECT_EQ(creator.GetColumnCount(), 2);
    // Row 0 is the head line, so the body row is row 1.
    EXPECT_EQ(Records(creator, 1), (std::vector<std::vector<int32_t>>{{1}, {1}}));
    const std::vector<std::string> lines = ReadBack(creator);
    EXPECT_EQ(lines, (std::vector<std::string>{"BeginTable 2 1 1 0", "BeginCell 0 0 1 1", "AddText \"wide\"",
                                               "BeginCell 1 0 1 1", "AddText \"narrow\"", "BeginCell 0 1 1 1",
                                               "AddText \"(1\"", "mark", "AddText \".)\"", "BeginCell 1 1 1 1",
                                               "AddText \"(3\"", "mark", "AddText \".)\""}));
}

TEST(TableObjCreatorCreate, ACellOfTwoFieldsTakesBothElementsOrReportsTheMissingOne) {
    struct Case {
        std::vector<int32_t> fields;
        int32_t result;
        std::vector<std::string> story;
    };
    // With both elements the three fixed texts frame the two marks. With field 3 missing, its
    // leading text "|" is still there but "]" is not, and the result reports the misfit.
    const std::vector<Case> cases = {
        {{1, 3}, 0, {"AddText \"[\"", "mark", "AddText \".|\"", "mark", "AddText \".]\""}},
        // The second field's fixed text is still written; the closing one belongs to a complete cell.
        {{1}, TableErr::FORMAT_NOTFIT, {"AddText \"[\"", "mark", "AddText \".|\""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fields.size());
        MemTableData data = memtable::SampleData();
        std::vector<TREle3 *> cells;
        for (int32_t f : c.fields)
            cells.push_back(Cell(data, f, {{2}}));
        _TMRowArr3 table;
        ASSERT_EQ(table.AddRow(Row(cells)), 0);
        std::unique_ptr<TableObjFormat> format = Format({1});
        TabObjFmtCell &both = *format->BodyLines.GetItem(0)->CellGroups.GetItem(0)->GetCell(0);
        // The cell now takes two elements of the data row, fields 1 and 3, while the format keeps
        // one column. The fixed texts are replaced by three to match two fields.
        ASSERT_EQ(both.FieldIds.Add(TableFieldId(3, kLine, 3)), 0);
        both.FixedTexts.SetSize(0);
        for (const char16_t *text : {u"[", u"|", u"]"})
            ASSERT_EQ(both.FixedTexts.Add(text), 0);
        TableObjCreator creator;
        EXPECT_EQ(creator.Create(&table, format.get(), nullptr, 1, 0, false), c.result);
        // Field 3 must not get a column of its own, even though the data row holds it as a
        // separate cell.
        ASSERT_EQ(creator.GetColumnCount(), 1);
        const std::vector<std::string> lines = ReadBack(creator);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), c.story);
    }
}

// The spare width is the number of columns in the group less the number of cells. Three columns
// and two cells leave 1, so the pending cell becomes two columns wide; two columns leave 0.
TEST(TableObjCreatorCreate, ACellOfPendingSpanTakesTheSpareWidthOfItsGroup) {
    struct Case {
        int32_t columns;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        {3, {"BeginCell 0 0 2 1", "BeginCell 2 0 1 1"}},
        // No spare width: the cell spans nothing.
        {2, {"BeginCell 0 0 1 1", "BeginCell 1 0 1 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.columns);
        MemTableData data = memtable::SampleData();
        _TMRowArr3 table;
        ASSERT_EQ(table.AddRow(Row({Cell(data, 3, {{1}})})), 0);
        std::unique_ptr<TableObjFormat> format = Format({0, 3});
        format->BodyLines.GetItem(0)->CellGroups.GetItem(0)->GetCell(0)->ColumnSpan = TabObjFmtCell::kSpanPending;
        TabObjFmtColGroup &columns = *format->ColGroups.GetItem(0);
        // The column is copied before it is added, so Add does not receive a reference into the
        // very array that it may be growing. With two columns wanted the loop does nothing, as
        // Format already made two.
        while (columns.Columns.GetCount() < c.columns)
            ASSERT_EQ(columns.Columns.Add(TabObjFmtColumn(*columns.GetColumn(0))), 0);
        TableObjCreator creator;
        ASSERT_EQ(creator.Create(&table, format.get(), nullptr, 1, 0, false), 0);
        // The columns beside the one for field 3 belong to no data field, yet they stay, unlike a
        // column whose field the data lacks.
        EXPECT_EQ(creator.GetColumnCount(), c.columns);
        std::vector<std::string> cells;
        for (const std::string &line : ReadBack(creator))
            if (line.rfind("BeginCell ", 0) == 0)
                cells.push_back(line);
        EXPECT_EQ(cells, c.cells);
    }
}

} // namespace TableObjCreatorCreateTest

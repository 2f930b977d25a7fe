/*
 * Builds small logical tables by hand, lets TableTxtCreator3 turn them into lines of aic text, and
 * checks both the lines it holds and the text it writes. Cell, Row and AddBodyRows make the table
 * over a MarkedData source; Create then lays it out by a TableTxtFormat3 from FillFormat, or by
 * TabTxtPlainParams when the format is null. WriteText comes after Create, since it writes what
 * Create has built. Most tests pass the result to Read, which runs the aic story reader over it,
 * so badly formed text fails too, and then count the recorded calls. The cells get the address of
 * the data source, so the tests declare it before the table and it is destroyed after it.
 */
#include "tables/creator/TableTxtCreator3.h"

#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/TableErrors.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tables/format/TableTxtFormat3.h"
#include "tests/support/TestText.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace TableTxtCreator3Test {

using memtable::MemTableData;
using testsupport::U;
using testsupport::W;

// Row line ids. The cells of a row get ids just above their line's, such as 0x201, and LineFormat
// numbers its fields the same way.
constexpr int32_t kBodyLine = 0x200;
constexpr int32_t kHeadLine = 0x100;

// The memory data source with real aic marks around each value, and plain texts of its own.
class MarkedData : public MemTableData {
public:
    // Two of the names are plain, while "R&D <5" holds characters that aic text must escape, so a
    // name written raw shows up in the comparisons or breaks the read.
    MarkedData() : MemTableData({{1, u"name"}, {2, u"R&D <5"}, {3, u"price"}}, Records()) {}

    static std::map<int32_t, std::map<int32_t, std::u16string>> Records() {
        std::map<int32_t, std::map<int32_t, std::u16string>> records;
        // Record 9 alone has an empty price. It serves as the cell without a value, while the
        // other records give "p" for that field.
        for (int32_t r = 1; r <= 9; ++r)
            records[r] = {{1, u"n" + Number(r)}, {2, u"s" + Number(r)}, {3, r == 9 ? u"" : u"p"}};
        return records;
    }
    // The dot between the begin and end mark stands in for the value, so texts read back show "."
    // for each placed value. A record or field without a usable mark gives an empty text, not a
    // half-written mark.
    ZTWString GetMarkText(int32_t record, int32_t fieldId, bool) override {
        PlhMark mark;
        if (GetMark(record, fieldId, mark) != 0 || mark.plhtype == 0 || mark.Write() != 0)
            return ZTWString();
        return W(U(AicBeginMarkText(mark)) + u"." + U(AicEndMarkText(mark)));
    }
    // A field that no test has set yields an empty prefix, because the map's index operator
    // inserts an empty string.
    ZTWString GetPrefixText(int32_t fieldId) override { return W(prefixes[fieldId]); }
    ZTWString GetSuffixText(int32_t fieldId) override { return W(suffixes[fieldId]); }
    // Contains an ampersand and angle brackets on purpose: the line text must hold "n/a &amp;
    // &lt;none&gt;", and the reader must hand back the original characters.
    ZTWString GetEmptyValueText(int32_t) override { return W(u"n/a & <none>"); }

    std::map<int32_t, std::u16string> prefixes;
    std::map<int32_t, std::u16string> suffixes;
};

// Each inner list is the record keys of one value: {{1}, {2}, {3}} makes three values, while {{1,
// 5}} makes one value shared by two records. Field 0 makes an empty cell, which is not a body
// cell. Without a lineId the cell gets 0x201 whatever its field. The checks inside are EXPECT
// because gtest's ASSERT macros need a function returning void.
TREle3 *Cell(MarkedData &data, int32_t f, std::vector<std::vector<int32_t>> lists, int32_t lineId = kBodyLine + 1) {
    auto *cell = new TREle3(&data);
    cell->FieldId = f;
    cell->BodyCell = f != 0;
    cell->LineId = lineId;
    for (const auto &keys : lists) {
        auto *list = new ZTKeyArr();
        for (int32_t k : keys)
            EXPECT_EQ(list->Add(k), 0);
        EXPECT_EQ(cell->Records.AddList(list), 0);
    }
    return cell;
}

enum class Kind { Body, Head, Group };

// The row kind number is 2 for body, 1 for head and 3 for group. A line format is matched against
// this number as well as against the line id, so the values must agree with the rowKind passed to
// LineFormat.
TMRow3 *Row(Kind kind, std::vector<TREle3 *> cells, int32_t lineId = kBodyLine) {
    auto *row = new TMRow3(kind == Kind::Body ? 2 : kind == Kind::Head ? 1 : 3);
    row->LastLineId = lineId;
    row->BodyRow = kind == Kind::Body;
    row->GroupRow = kind == Kind::Group;
    for (TREle3 *cell : cells)
        EXPECT_EQ(row->AddCell(cell), 0);
    return row;
}

// Body rows of records first..last, each with a name and a size cell.
void AddBodyRows(_TMRowArr3 &table, MarkedData &data, int32_t first, int32_t last) {
    // Both bounds are included, so 1 to 5 adds five rows and ten values. A failed ASSERT leaves
    // only this helper, not the test that called it.
    for (int32_t r = first; r <= last; ++r)
        ASSERT_EQ(table.AddRow(Row(Kind::Body, {Cell(data, 1, {{r}}), Cell(data, 2, {{r}})})), 0);
}

// The article keys of the values on each line.
std::vector<std::vector<int32_t>> Articles(const TableTxtCreator3 &creator) {
    // Only fields with id 1 count, and a body row has one of those, so each number stands for one
    // table row and shows where the layout put it. Three blocks on a line give three numbers. A
    // line without such a field still adds an empty list, which keeps list positions equal to line
    // numbers.
    std::vector<std::vector<int32_t>> out;
    for (int32_t i = 0; i < creator.GetLines().GetCount(); ++i) {
        std::vector<int32_t> line;
        const TCTxtRow3 &row = *creator.GetLines().GetLine(i);
        for (int32_t f = 0; f < row.GetFieldCount(); ++f)
            if (row.GetField(f).FieldId == 1)
                line.push_back(row.GetField(f).Mark.artkeyi);
        out.push_back(line);
    }
    return out;
}

// The calls the aic story reader makes for the text, which must read without error.
std::string Read(const ZTWString &text) {
    // The text is only the inside of a story, so the story begin and end are put around it before
    // reading. On an error the check prints the text and the calls recorded so far are still
    // returned.
    InRecordingStoryDriver target;
    InXMLStoryReadDriver reader(&target);
    EXPECT_EQ(reader.ReadText(W(U(AicStoryBegin()) + U(text) + U(AicStoryEnd()))), 0) << testsupport::Narrow(text);
    return target.GetText();
}

// The story text the reader hands on, its pieces joined.
std::string Texts(const std::string &calls) {
    std::string out;
    const std::string head = "AddText \"";
    // Looks for the quote followed by a line break as the end of a piece, so a quote within the
    // text does not cut it short. If that end is missing, substr takes the rest of the string.
    for (size_t at = calls.find(head); at != std::string::npos; at = calls.find(head, at + 1)) {
        const size_t from = at + head.size();
        out += calls.substr(from, calls.find("\"\n", from) - from);
    }
    return out;
}

// Advances by one character after a hit, so overlapping matches count: "aa" is found twice in
// "aaa". Both arguments must be of the same string type, which is why callers wrap their literals.
template <class Text> int32_t Count(const Text &text, const Text &what) {
    int32_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Makes a separator entry chosen by what follows the field: a field id, or one of the special
// numbers 0, -1 and -2.
TabTxtFldSep3 Sep(int32_t following, const char16_t *text) {
    TabTxtFldSep3 sep;
    sep.FollowingFieldId = following;
    sep.Text = W(text);
    return sep;
}

// The line gets formats for fields 1 and 2 only, with ids lineId + 1 and lineId + 2. A table that
// uses field 3 needs a field format added by the test, or Create reports a misfit.
TabTxtLineFormat3 *LineFormat(int32_t lineId, int32_t rowKind, const char16_t *start, const char16_t *end) {
    auto *line = new TabTxtLineFormat3;
    line->LineId = lineId;
    line->RowKind = rowKind;
    line->StartText = W(start);
    line->EndText = W(end);
    line->LineEndChar = 13;
    for (int32_t f : {1, 2}) {
        auto *field = new TabTxtFldFormat3;
        field->FieldId = f;
        field->LineId = lineId + f;
        field->ValueSeparator = W(u" / ");
        // Three different texts let a test tell which entry was taken: the double tab appears
        // where another block follows, the single tab between ordinary fields, and the empty one
        // leaves the end of the line bare.
        EXPECT_EQ(0, field->Separators.Add(Sep(-1, u"")));
        EXPECT_EQ(0, field->Separators.Add(Sep(-2, u"\t\t")));
        EXPECT_EQ(0, field->Separators.Add(Sep(0, u"\t")));
        EXPECT_EQ(0, line->AddField(field));
    }
    return line;
}

// A body line with first, ordinary and alternate texts, and a head line.
void FillFormat(TableTxtFormat3 &format, int32_t layoutWord) {
    // The layout word travels in the format here, so tests using it pass 0 as the layout argument
    // of Create. The low values 1, 2 and 3 used here are the number of blocks side by side.
    format.LayoutWord = layoutWord;
    // Only the start texts differ by position; the end text ":s" has no first or alternate form.
    // The single stop at 90.0 belongs to the line itself, apart from any stops of its separators.
    TabTxtLineFormat3 *body = LineFormat(kBodyLine, 2, u"S:", u":s");
    body->FirstStartText = W(u"F:");
    body->AltStartText = W(u"A:");
    body->BodyLineFlag = 1;
    IxTextTabulator tab;
    tab.Set(1, IxTextTabulator::kDefaultAlignChar, ZTWString(), 90.0, 0);
    ASSERT_EQ(0, body->Tabs.Add(tab));
    ASSERT_EQ(0, format.AddLine(body));
    ASSERT_EQ(0, format.AddLine(LineFormat(kHeadLine, 1, u"H:", u":h")));
}

TEST(TableTxtCreator3, LinesOfOneLineIdAlternate) {
    MarkedData data;
    _TMRowArr3 table;
    AddBodyRows(table, data, 1, 5);
    TableTxtFormat3 format;
    FillFormat(format, 1);
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(table, &format, 0, nullptr));
    ASSERT_EQ(5, creator.GetLines().GetCount());
    std::vector<std::u16string> starts;
    for (int32_t i = 0; i < 5; ++i)
        starts.push_back(U(creator.GetLines().GetLine(i)->StartText));
    // The first line takes its own text; after that the alternate and the ordinary text take
    // turns, beginning with the alternate one.
    EXPECT_EQ((std::vector<std::u16string>{u"F:", u"A:", u"S:", u"A:", u"S:"}), starts);
    // The first line has a start text of its own but the ordinary end text.
    EXPECT_EQ(U(creator.GetLines().GetLine(0)->Closing), u":s");
    EXPECT_EQ(1, creator.GetLines().GetLine(0)->TabCount);

    ZTWString text;
    ASSERT_EQ(0, creator.WriteText(text));
    const std::string calls = Read(text);
    // Five rows of two cells make ten marks, and the tab stops are set once for each of the five
    // lines.
    EXPECT_EQ(10, Count(calls, std::string("BeginMark"))) << calls;
    EXPECT_EQ(5, Count(calls, std::string("SetPtabr"))) << calls;
    // Four line ends: the last line of a table without foot text has none.
    EXPECT_EQ(4, Count(U(text), std::u16string(u"\u2029")));
    // Nothing may follow the closing text of the last line, neither a separator nor a line end.
    EXPECT_EQ(U(text).substr(U(text).size() - 2), u":s");
}

TEST(TableTxtCreator3, ColumnBlocksNewspaperFilledAcrossAndByRun) {
    struct Case {
        const char *name;
        int32_t layoutWord;
        int32_t rows;
        uint16_t blocks;
        std::vector<std::vector<int32_t>> lines;
    };
    // With 7 rows in 3 newspaper columns, 7 / 3 rounded up gives 3 lines, so the columns hold 1 to
    // 3, 4 to 6 and 7, and the first line reads 1, 4, 7. Filled across, the same rows run 1, 2, 3
    // on the first line. With word 0 or running text the block count is the number of rows, and 9
    // blocks for 2 rows shrink to 2.
    const std::vector<Case> cases = {
        {"newspaper columns", 3, 7, 3, {{1, 4, 7}, {2, 5}, {3, 6}}},
        {"filled across", 0x10003, 7, 3, {{1, 2, 3}, {4, 5, 6}, {7}}},
        {"one line per run", 0, 4, 4, {{1, 2, 3, 4}}},
        {"more blocks than rows", 9, 2, 2, {{1, 2}}},
        {"running text", TableTxtFormat3::kRunningText, 3, 3, {{1, 2, 3}}},
    };
    for (const Case &c : cases) {
        MarkedData data;
        _TMRowArr3 table;
        AddBodyRows(table, data, 1, c.rows);
        TabTxtPlainParams plain;
        TableTxtCreator3 creator;
        ASSERT_EQ(0, creator.Create(table, nullptr, c.layoutWord, &plain)) << c.name;
        // The block count is compared with the blocks really used, not with the number in the
        // layout word.
        EXPECT_EQ(c.blocks, creator.GetBlockCount()) << c.name;
        EXPECT_EQ(c.lines, Articles(creator)) << c.name;
        ZTWString text;
        ASSERT_EQ(0, creator.WriteText(text));
        // Two marks per row, 14 for seven rows, show that no row is lost or placed twice, even
        // where the last line or column is short.
        EXPECT_EQ(c.rows * 2, Count(Read(text), std::string("BeginMark"))) << c.name;
    }
}

TEST(TableTxtCreator3, FurtherBlocksContinueTheLineAfterABlockEnd) {
    MarkedData data;
    _TMRowArr3 table;
    AddBodyRows(table, data, 1, 7);
    TableTxtFormat3 format;
    FillFormat(format, 3);
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(table, &format, 0, nullptr));
    const TCTxtRow3 &first = *creator.GetLines().GetLine(0);
    // Rows 1, 4 and 7 share the first line, and two cells from each make six fields.
    ASSERT_EQ(6, first.GetFieldCount());
    // Each block's last field is followed by another block, and takes the block separator.
    std::vector<int32_t> follows;
    for (int32_t f = 0; f < 6; ++f)
        follows.push_back(first.GetField(f).BlockFollows);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 0, 1, 0, 0}), follows);
    EXPECT_EQ(u"\t\t", U(first.GetField(1).Text).substr(U(first.GetField(1).Text).size() - 2));
    // The line's start and tab stops come from its first block only.
    EXPECT_EQ(u"F:", U(first.StartText));
    EXPECT_EQ(1, first.TabCount);
    ZTWString text;
    ASSERT_EQ(0, creator.WriteText(text));
    // Two other lines hold the remaining rows 2, 5, 3 and 6, so all seven rows together give 14
    // marks.
    EXPECT_EQ(14, Count(Read(text), std::string("BeginMark")));
}

// Each block's tab stops come from the row placed in that block: a run of body rows of unlike
// cells would else give a later block the stops of the first row's separators.
TEST(TableTxtCreator3, EachBlockTakesTheTabStopsOfItsOwnRow) {
    MarkedData data;
    _TMRowArr3 table;
    // The two rows differ in length on purpose: the first ends with field 2, the second with field
    // 1. Two blocks put both on a single line.
    ASSERT_EQ(0, table.AddRow(Row(Kind::Body, {Cell(data, 1, {{1}}), Cell(data, 2, {{1}})})));
    ASSERT_EQ(0, table.AddRow(Row(Kind::Body, {Cell(data, 1, {{2}})})));
    TableTxtFormat3 format;
    FillFormat(format, 2);
    TabTxtLineFormat3 *body = format.FindLine(kBodyLine, 2);
    ASSERT_NE(body, nullptr);
    // Adds a stop to the separator used when the field ends a line. Different positions for the
    // two fields, 50.0 and 77.0, reveal which row the creator looked at. The failed checks leave
    // only the lambda.
    const auto lastOfLineStop = [](TabTxtFldFormat3 &field, double at) {
        IxTextTabulator tab;
        tab.Set(1, IxTextTabulator::kDefaultAlignChar, ZTWString(), at, 0);
        TabTxtFldSep3 *sep = field.FindSep(TabTxtFldSep3::kLastOfLine, -1);
        ASSERT_NE(sep, nullptr);
        ASSERT_EQ(0, sep->Tabs.Add(tab));
    };
    lastOfLineStop(*body->FindField(1, kBodyLine + 1), 50.0);
    lastOfLineStop(*body->FindField(2, kBodyLine + 2), 77.0);
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(table, &format, 0, nullptr));
    ASSERT_EQ(1, creator.GetLines().GetCount());
    // The line's own stop, then the stop after the second row's only field, which ends the line.
    IxTextTabArr expected;
    // Had the second block used the first row's cells, the line would end with field 2 and the
    // second stop would be 77.0.
    for (double at : {90.0, 50.0}) {
        IxTextTabulator tab;
        tab.Set(1, IxTextTabulator::kDefaultAlignChar, ZTWString(), at, 0);
        ASSERT_EQ(0, expected.Add(tab));
    }
    // Compares the written form of the stops, so their order, position and kind are covered by one
    // comparison.
    EXPECT_EQ(U(AicTabStopsText(expected, 1)), U(creator.GetLines().GetLine(0)->TabsText));
}

TEST(TableTxtCreator3, HeadRowsStandOverEveryBlockAndGroupRowsOnce) {
    MarkedData data;
    _TMRowArr3 table;
    ASSERT_EQ(0, table.AddRow(Row(Kind::Head, {Cell(data, 1, {{9}}, kHeadLine + 1)}, kHeadLine)));
    AddBodyRows(table, data, 1, 4);
    // The group row has kind 3, for which FillFormat adds no line, yet it carries the head's line
    // id and Create is still expected to succeed.
    ASSERT_EQ(0, table.AddRow(Row(Kind::Group, {Cell(data, 1, {{8}}, kHeadLine + 1)}, kHeadLine)));
    TableTxtFormat3 format;
    FillFormat(format, 2);
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(table, &format, 0, nullptr));
    // The head row of record 9 is repeated over both blocks. The four body rows fill two columns,
    // 1 and 2, then 3 and 4, and the group row of record 8 gets a line to itself without
    // repetition.
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{9, 9}, {1, 3}, {2, 4}, {8}}), Articles(creator));
    EXPECT_EQ(u"H:", U(creator.GetLines().GetLine(0)->StartText));
    EXPECT_EQ(u":h", U(creator.GetLines().GetLine(0)->Closing));
}

TEST(TableTxtCreator3, ValuesOfOneCellAndEmptyCells) {
    MarkedData data;
    _TMRowArr3 table;
    // Four cells with one special case each: three values in one cell, an empty cell, a cell whose
    // record has no price, and an ordinary cell that ends the line.
    ASSERT_EQ(0, table.AddRow(Row(Kind::Body, {Cell(data, 1, {{1}, {2}, {3}}), Cell(data, 0, {}), Cell(data, 3, {{9}}),
                                               Cell(data, 2, {{4}})})));
    TabTxtPlainParams plain;
    plain.Separator = W(u";");
    plain.LineEnd = W(u"|");
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(table, nullptr, 1, &plain));
    const TCTxtRow3 &line = *creator.GetLines().GetLine(0);
    // The three values of the first cell are a field each and the last cell adds one. The empty
    // cell and the cell without value make no field; their text is attached to the field before
    // them.
    ASSERT_EQ(4, line.GetFieldCount());
    std::vector<int32_t> more;
    for (int32_t f = 0; f < 4; ++f)
        more.push_back(line.GetField(f).MoreValues);
    // The first two fields are followed by another value of the same cell. The third is the cell's
    // last value, and the fourth is the only one of its cell.
    EXPECT_EQ((std::vector<int32_t>{1, 1, 0, 0}), more);
    // The data source's separator between values, the plain one after the field; the empty
    // cell adds one more; the cell without value shows the empty text and says so.
    const std::u16string third = U(line.GetField(2).Text);
    const std::u16string closing = u"<aic:endmark type=\"2\"/>;;n/a &amp; &lt;none&gt;;";
    ASSERT_GT(third.size(), closing.size());
    EXPECT_EQ(closing, third.substr(third.size() - closing.size()));
    EXPECT_NE(std::u16string::npos, U(line.GetField(0).Text).find(u", "));
    // The next cell that could hold a value is the price of record 9, which is empty.
    EXPECT_EQ(0, line.GetField(2).NextFilled);
    EXPECT_EQ(u"|", U(line.GetField(3).Text).substr(U(line.GetField(3).Text).size() - 1));
    ZTWString text;
    ASSERT_EQ(0, creator.WriteText(text));
    // Read back, the mark shows its dot, and the escaped characters of the empty text have become
    // plain again.
    EXPECT_NE(std::string::npos, Texts(Read(text)).find(".;;n/a & <none>;")) << Read(text);

    // With a format the empty cell is passed over and the value separator is the format's.
    TableTxtFormat3 format;
    FillFormat(format, 1);
    // LineFormat knows only fields 1 and 2, so the price needs its own field format here for
    // Create to return 0.
    auto *field3 = new TabTxtFldFormat3;
    field3->FieldId = 3;
    ASSERT_EQ(0, field3->Separators.Add(Sep(0, u"\t")));
    ASSERT_EQ(0, format.GetLine(0)->AddField(field3));
    // The same creator is used again, and the new call must replace the earlier lines and not add
    // to them.
    ASSERT_EQ(0, creator.Create(table, &format, 0, nullptr));
    const TCTxtRow3 &formatted = *creator.GetLines().GetLine(0);
    ASSERT_EQ(4, formatted.GetFieldCount());
    EXPECT_NE(std::u16string::npos, U(formatted.GetField(0).Text).find(u" / "));
    const std::u16string last = U(formatted.GetField(2).Text);
    // One tab stands between the mark and the empty text where the plain layout had two
    // semicolons, because the empty cell adds no separator here. The tab at the end is the one of
    // field 3.
    const std::u16string tabbed = u"/>\tn/a &amp; &lt;none&gt;\t";
    ASSERT_GT(last.size(), tabbed.size());
    EXPECT_EQ(tabbed, last.substr(last.size() - tabbed.size()));
}

TEST(TableTxtCreator3, PlainHeadlinesAndHeadColumns) {
    MarkedData data;
    data.prefixes[2] = u"R&D <5";
    _TMRowArr3 table;
    AddBodyRows(table, data, 1, 2);
    TabTxtPlainParams plain;
    plain.HeadlineKind = TabTxtPlainParams::kFieldNames;
    plain.LineBegin = W(u"<<");
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(table, nullptr, 1, &plain));
    // Both the line begin and the names are escaped, since they are plain text entering aic text.
    // The head ends with a paragraph separator and is kept apart from the table lines.
    EXPECT_EQ(u"&lt;&lt;name\tR&amp;D &lt;5\u2029", U(creator.GetHeadText()));
    ZTWString text;
    ASSERT_EQ(0, creator.WriteText(text));
    const std::string calls = Read(text);
    // The field name and the value prefix arrive as text.
    EXPECT_EQ(3, Count(Texts(calls), std::string("R&D <5"))) << calls;

    // As a head column the name opens every line instead.
    plain.HeadlineIsColumn = 1;
    ASSERT_EQ(0, creator.Create(table, nullptr, 1, &plain));
    EXPECT_TRUE(creator.GetHeadText().IsEmpty());
    // Only the first field's name is put in front of the line, together with the line begin, and
    // the head text stays empty.
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(u"&lt;&lt;name\t", U(creator.GetLines().GetLine(i)->Prefix)) << i;
}

TEST(TableTxtCreator3, TabStopsAtTheStartEndTheRuleAboveAfterTheHeadOrTheFirstLine) {
    struct Case {
        const char *name;
        int32_t headline;
        int32_t tabStops;
        size_t expectedAfter; // the rule's ends follow the head text (0) or the first line (1)
    };
    const std::u16string rule = U(AicEndRuleAboveText());
    // The 9 of the last case is never compared, because the loop goes on to the next case once the
    // rule is found to be missing.
    for (const Case &c : {Case{"after the headline", TabTxtPlainParams::kFieldNames, 1, 0},
                          Case{"after the first line", TabTxtPlainParams::kNoHeadline, 1, 1},
                          Case{"without tab stops", TabTxtPlainParams::kFieldNames, 0, 9}}) {
        MarkedData data;
        _TMRowArr3 table;
        AddBodyRows(table, data, 1, 3);
        TabTxtPlainParams plain;
        plain.HeadlineKind = c.headline;
        plain.TabStops = c.tabStops;
        TableTxtCreator3 creator;
        ASSERT_EQ(0, creator.Create(table, nullptr, 1, &plain)) << c.name;
        ZTWString text;
        ASSERT_EQ(0, creator.WriteText(text)) << c.name;
        const std::u16string written = U(text);
        const size_t at = written.find(rule);
        if (!c.tabStops) {
            EXPECT_EQ(std::u16string::npos, at) << c.name;
            continue;
        }
        ASSERT_NE(std::u16string::npos, at) << c.name;
        // The rule must be ended once only, not again after each following line.
        EXPECT_EQ(std::u16string::npos, written.find(rule, at + 1)) << c.name;
        // What stands before the rule: the head text, or the head text and the first line.
        const std::u16string before = written.substr(0, at);
        if (c.expectedAfter == 0) {
            EXPECT_EQ(U(creator.GetHeadText()), before) << c.name;
        }
        // A line has two begin marks, so half their count is the number of table lines before the
        // rule: 0 / 2 = 0 after the head, 2 / 2 = 1 after the first line.
        EXPECT_EQ(static_cast<int32_t>(c.expectedAfter), Count(before, std::u16string(u"<aic:beginmark")) / 2)
            << c.name;
        (void)Read(text);
    }
}

TEST(TableTxtCreator3, PlainParametersFromAFormatOrTheDefaults) {
    // Without a format the defaults give a tab between fields and 13 as paragraph character.
    TabTxtPlainParams none;
    none.SetDefaults();
    EXPECT_EQ(u"\t", U(none.Separator));
    EXPECT_EQ(13, none.ParaChar);

    TableTxtFormat3 format;
    TabTxtLineFormat3 *plainLine = LineFormat(1, 1, u"", u"");
    plainLine->PrefixText = W(u"long prefix");
    plainLine->LineEndChar = 10;
    TabTxtLineFormat3 *tabbed = LineFormat(2, 2, u"", u"");
    tabbed->PrefixText = W(u"<aic:x/>tabbed prefix");
    IxTextTabulator tab;
    // The tab stop makes this line win although its prefix is longer, 21 characters against 11.
    // Length decides only between texts that are equal in this respect.
    ASSERT_EQ(0, tabbed->Tabs.Add(tab));
    // The added "\t;" has no tab stop. Index 2 is the entry for 0 that LineFormat made; it gets
    // the stop and so supplies the separator.
    ASSERT_EQ(0, tabbed->GetField(0)->Separators.Add(Sep(5, u"\t;")));
    tabbed->GetField(0)->Separators[2].Text = W(u"\t");
    ASSERT_EQ(0, tabbed->GetField(0)->Separators[2].Tabs.Add(tab));
    ASSERT_EQ(0, format.AddLine(plainLine));
    ASSERT_EQ(0, format.AddLine(tabbed));
    TabTxtPlainParams derived;
    derived.DeriveFrom(format);
    // Texts with tab stops win, then the shorter; the paragraph character is the first line's.
    EXPECT_EQ(u"<aic:x/>tabbed prefix", U(derived.LineBegin));
    EXPECT_EQ(u"\t", U(derived.Separator));
    EXPECT_EQ(u"", U(derived.LineEnd));
    EXPECT_EQ(10, derived.ParaChar);
    EXPECT_EQ(1, derived.TextsAreAic);
    // Taken from the format, the texts enter aic text as they are.
    EXPECT_EQ(u"<aic:x/>", U(derived.AicText(W(u"<aic:x/>"))));
}

TEST(TableTxtCreator3, AFormatThatLacksALineStillBuildsAndSaysSo) {
    MarkedData data;
    _TMRowArr3 table;
    AddBodyRows(table, data, 1, 2);
    // This row has a line id that no other row uses, and its second cell asks for a field that the
    // format does not know.
    ASSERT_EQ(0, table.AddRow(Row(Kind::Body, {Cell(data, 1, {{3}}, 0x901), Cell(data, 3, {{3}}, 0x902)}, 0x900)));
    TableTxtFormat3 format;
    TabTxtLineFormat3 *only = LineFormat(kHeadLine, 1, u"H:", u"");
    ASSERT_EQ(0, format.AddLine(only));
    TableTxtCreator3 creator;
    // No line format of the body's line id or row kind; no field format for field 3.
    EXPECT_EQ(TableErr::FORMAT_NOTFIT, creator.Create(table, &format, 0, nullptr));
    EXPECT_EQ(3, creator.GetLines().GetCount());
    ZTWString text;
    ASSERT_EQ(0, creator.WriteText(text));
    EXPECT_EQ(6, Count(Read(text), std::string("BeginMark")));
}

TEST(TableTxtCreator3, NegativeLayoutWordWrapsWideRowsIntoOneBlock) {
    MarkedData data;
    _TMRowArr3 table;
    std::vector<TREle3 *> cells;
    // A single row of eight cells, alternating between fields 2 and 1, is too wide for the layout
    // used below.
    for (int32_t r = 1; r <= 8; ++r)
        cells.push_back(Cell(data, 1 + (r % 2), {{r}}));
    ASSERT_EQ(0, table.AddRow(Row(Kind::Body, cells)));
    table.ColumnTreeTopCount = 8;
    TabTxtPlainParams plain;
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(table, nullptr, -4, &plain));
    EXPECT_EQ(1, creator.GetBlockCount());
    // One row was added, so a count above 1 shows that Create splits the row within the table it
    // was given. Callers must not expect the table to keep its rows with a negative layout word.
    EXPECT_GT(table.GetCount(), 1);
    EXPECT_EQ(table.GetCount(), creator.GetLines().GetCount());
}

TEST(TableTxtCreator3, LinesScoreAgainstTheMarksOfADocumentLine) {
    MarkedData data;
    _TMRowArr3 table;
    // The first value belongs to records 1 and 5, so a document mark of either record can match
    // it.
    ASSERT_EQ(0, table.AddRow(Row(Kind::Body, {Cell(data, 1, {{1, 5}}), Cell(data, 2, {{2}})})));
    TabTxtPlainParams plain;
    TableTxtCreator3 creator;
    ASSERT_EQ(0, creator.Create(table, nullptr, 1, &plain));
    const TCTxtRow3 &line = *creator.GetLines().GetLine(0);
    PlhMarkArr own;
    ASSERT_EQ(0, line.GetFieldMarks(own));
    ASSERT_EQ(2, own.GetCount());
    // Each mark that is equal at its position counts 100, and two of them make 200.
    EXPECT_EQ(200, line.MatchScore(own));
    // A document mark of a record that shares the value counts 1.
    PlhMarkArr shared;
    // Key 5 is the second record of the first value, not the one its own mark names, so it scores
    // 1; the equal second mark adds 100, which makes 101.
    PlhMark other('3', 'B');
    other.artkeyi = 5;
    ASSERT_EQ(0, shared.Add(other));
    ASSERT_EQ(0, shared.Add(own[1]));
    EXPECT_EQ(101, line.MatchScore(shared));
    PlhMarkArr foreign;
    // The same two marks in reverse order score nothing, so position matters and not just
    // presence. A third mark does not raise the score either.
    ASSERT_EQ(0, foreign.Add(own[1]));
    ASSERT_EQ(0, foreign.Add(own[0]));
    EXPECT_EQ(0, line.MatchScore(foreign));
    ASSERT_EQ(0, foreign.Add(own[0]));
    EXPECT_EQ(0, line.MatchScore(foreign));
}

} // namespace TableTxtCreator3Test

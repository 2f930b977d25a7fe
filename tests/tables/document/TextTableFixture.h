// Text tables made by the creator from records in memory, and the document lines a reader of
// the placed table gives back for them, built by hand from the created lines.
#pragma once

#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/document/_TDTxtRowArr3.h"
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

namespace texttablefixture {

using testsupport::U;
using testsupport::W;

constexpr int32_t kBodyLine = 0x200;
constexpr int32_t kHeadLine = 0x100;

// Records 1 to 12 with a name and a price; each value is its mark around a full stop.
class Data : public memtable::MemTableData {
public:
    Data() : MemTableData({{1, u"name"}, {2, u"price"}}, Records()) {}
    static std::map<int32_t, std::map<int32_t, std::u16string>> Records() {
        std::map<int32_t, std::map<int32_t, std::u16string>> records;
        for (int32_t r = 1; r <= 12; ++r)
            records[r] = {{1, u"n" + std::u16string(1, char16_t(u'a' + r))}, {2, u"p"}};
        return records;
    }
    ZTWString GetMarkText(int32_t record, int32_t fieldId, bool) override {
        PlhMark mark;
        if (GetMark(record, fieldId, mark) != 0 || mark.plhtype == 0 || mark.Write() != 0)
            return ZTWString();
        return MarkText(mark);
    }
    static ZTWString MarkText(const PlhMark &mark) {
        return W(U(AicBeginMarkText(mark)) + u"." + U(AicEndMarkText(mark)));
    }
};

// A cell of one or more values; each value shows its first record and shares it with the others.
inline TREle3 *Cell(Data &data, int32_t field, std::vector<std::vector<int32_t>> values, int32_t lineId) {
    auto *cell = new TREle3(&data);
    cell->FieldId = field;
    cell->BodyCell = 1;
    cell->LineId = lineId;
    for (const auto &keys : values) {
        auto *list = new ZTKeyArr();
        for (int32_t k : keys)
            EXPECT_EQ(0, list->Add(k));
        EXPECT_EQ(0, cell->Records.AddList(list));
    }
    return cell;
}

// A body row per entry: the records of its name values (the first names the row), then the
// price of the first value's records.
inline void AddBodyRows(_TMRowArr3 &table, Data &data, const std::vector<std::vector<std::vector<int32_t>>> &rows) {
    for (const auto &names : rows) {
        auto *row = new TMRow3(2);
        row->LastLineId = kBodyLine;
        row->BodyRow = 1;
        EXPECT_EQ(0, row->AddCell(Cell(data, 1, names, kBodyLine + 1)));
        EXPECT_EQ(0, row->AddCell(Cell(data, 2, {names[0]}, kBodyLine + 2)));
        EXPECT_EQ(0, table.AddRow(row));
    }
}

inline std::vector<std::vector<std::vector<int32_t>>> Records(std::vector<int32_t> keys) {
    std::vector<std::vector<std::vector<int32_t>>> rows;
    for (int32_t k : keys)
        rows.push_back({{k}});
    return rows;
}

inline TabTxtFldSep3 Sep(int32_t following, int32_t followingLine, const char16_t *text) {
    TabTxtFldSep3 sep;
    sep.FollowingFieldId = following;
    sep.FollowingLineId = followingLine;
    sep.Text = W(text);
    return sep;
}

inline IxTextTabulator Tab(double position, uint16_t alignment = 0) {
    IxTextTabulator tab;
    tab.Set(alignment, IxTextTabulator::kDefaultAlignChar, ZTWString(), position, 0);
    return tab;
}

// The tab stops of the body line format.
inline const IxTextTabArr &BodyTabs() {
    static IxTextTabArr tabs;
    if (tabs.GetCount() == 0) {
        EXPECT_EQ(0, tabs.Add(Tab(120)));
    }
    return tabs;
}

// One body line format: first, ordinary and alternate lines, a tab stop, a name field whose
// values are joined by " / " and followed by a tab, and a price field.
inline void FillFormat(TableTxtFormat3 &format) {
    format.LayoutWord = 1;
    auto *body = new TabTxtLineFormat3;
    body->LineId = kBodyLine;
    body->RowKind = 2;
    body->BodyLineFlag = 1;
    body->FirstStartText = W(u"<aic:pstyle val=\"first\"/>");
    body->StartText = W(u"<aic:pstyle val=\"body\"/>");
    body->AltStartText = W(u"<aic:pstyle val=\"alt\"/>");
    body->EndText = W(u"<aic:endattr val=\"pstyle\"/>");
    body->LineEndChar = 13;
    EXPECT_EQ(0, body->Tabs.Add(Tab(120)));
    auto *name = new TabTxtFldFormat3;
    name->FieldId = 1;
    name->LineId = kBodyLine + 1;
    name->ValueSeparator = W(u" / ");
    EXPECT_EQ(0, name->Separators.Add(Sep(2, kBodyLine + 2, u"\t")));
    EXPECT_EQ(0, body->AddField(name));
    auto *price = new TabTxtFldFormat3;
    price->FieldId = 2;
    price->LineId = kBodyLine + 2;
    EXPECT_EQ(0, price->Separators.Add(Sep(-1, -1, u"")));
    EXPECT_EQ(0, body->AddField(price));
    EXPECT_EQ(0, format.AddLine(body));
    // A head line of fixed text only.
    auto *head = new TabTxtLineFormat3;
    head->LineId = kHeadLine;
    head->RowKind = 1;
    head->StartText = W(u"<aic:pstyle val=\"head\"/>");
    head->PrefixText = W(u"Names");
    head->LineEndChar = 13;
    EXPECT_EQ(0, format.AddLine(head));
}

// A created table and the rows it was made from (the creator keeps pointers into them).
struct Created {
    Data data;
    _TMRowArr3 rows;
    TableTxtCreator3 creator;

    void Make(const std::vector<std::vector<std::vector<int32_t>>> &records, const TableTxtFormat3 &format) {
        AddBodyRows(rows, data, records);
        ASSERT_EQ(0, creator.Create(rows, &format, 0, nullptr));
    }
    ZTWString Text() const {
        ZTWString text;
        EXPECT_EQ(0, creator.WriteText(text));
        return text;
    }
};

// The document line a reader gives for a created line placed in a story: its opening texts,
// prefix, marks and the separators after them, its line end, and its closing texts.
inline TDTxtRow3 *DocumentLine(const TCTxtRow3 &line, const IxTextTabArr &tabs) {
    auto *row = new TDTxtRow3;
    row->StartText = line.StartText;
    row->EndText = line.Closing;
    row->Prefix = line.Prefix;
    row->LineEndChar = line.LineEndChar;
    EXPECT_EQ(0, row->LeadingTabs.CopyFrom(tabs));
    for (int32_t f = 0; f < line.GetFieldCount(); ++f) {
        const TCTxtFld3 &field = line.GetField(f);
        TDTxtEle3 element;
        element.Mark = field.Mark;
        const std::u16string text = U(field.Text);
        const std::u16string end = U(AicEndMarkText(field.Mark));
        const size_t at = text.find(end);
        EXPECT_NE(std::u16string::npos, at);
        element.SepText = W(text.substr(at + end.size()));
        for (char16_t c : text.substr(at + end.size()))
            element.SepTabCount += c == u'\t';
        EXPECT_EQ(0, row->AddElement(element));
    }
    return row;
}

inline void DocumentLines(const TableTxtCreator3 &creator, const IxTextTabArr &tabs, _TDTxtRowArr3 &out) {
    for (int32_t i = 0; i < creator.GetLines().GetCount(); ++i)
        ASSERT_EQ(0, out.Add(DocumentLine(*creator.GetLines().GetLine(i), tabs)));
    out.FixLastLineEnd();
}

// A line of the document without fields, such as a remark the user typed.
inline TDTxtRow3 *PlainLine(const char16_t *text) {
    auto *row = new TDTxtRow3;
    row->Prefix = W(text);
    row->LineEndChar = 13;
    return row;
}

// The document lines written back one after the other, the last without line end.
inline ZTWString Written(const _TDTxtRowArr3 &lines) {
    ZTWString out;
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        EXPECT_EQ(0, lines.GetLine(i)->WriteText(out, i + 1 == lines.GetCount(), false));
    return out;
}

inline std::vector<int32_t> Articles(const _TDTxtRowArr3 &lines) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        out.push_back(lines.GetLine(i)->GetFieldCount() > 0 ? lines.GetLine(i)->Fields[0].Mark.artkeyi : 0);
    return out;
}

} // namespace texttablefixture

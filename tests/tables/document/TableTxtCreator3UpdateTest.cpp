#include "tables/creator/TableTxtCreator3.h"

#include "tests/tables/document/TextTableFixture.h"

#include <gtest/gtest.h>

namespace TableTxtCreator3UpdateTest {

using namespace texttablefixture;

// Document lines of a table made for the records, each line's start text changed by the user
// to "<aic:pstyle val="dN"/>" (N from 1), so that the writer's choice of looks shows.
void Placed(const std::vector<int32_t> &records, _TDTxtRowArr3 &lines) {
    TableTxtFormat3 format;
    FillFormat(format);
    Created placed;
    placed.Make(Records(records), format);
    DocumentLines(placed.creator, BodyTabs(), lines);
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        lines.GetLine(i)->StartText = W(u"<aic:pstyle val=\"d" + std::u16string(1, char16_t(u'1' + i)) + u"\"/>");
}

ZTWString Line(const TDTxtRow3 &line, bool last) {
    ZTWString out;
    EXPECT_EQ(0, line.WriteText(out, last, false));
    return out;
}

// A created line written without a document line: the given opening, its tab stops, its body
// and its closing text once.
std::u16string NewLine(const TCTxtRow3 &line, const std::u16string &start, bool last) {
    std::u16string out = start + U(line.TabsText) + U(line.Prefix);
    for (int32_t f = 0; f < line.GetFieldCount(); ++f)
        out += U(line.GetField(f).Text);
    if (!last)
        out += U(AicCharText(line.LineEndChar));
    return out + U(line.Closing);
}

struct Update {
    TableTxtFormat3 format;
    Created created;
    _TDTxtRowArr3 lines;
    // A further tab stop of the body line at this position, when not 0.
    double extraTab = 0;

    std::u16string Write(const std::vector<std::vector<std::vector<int32_t>>> &records) {
        FillFormat(format);
        if (extraTab != 0) {
            EXPECT_EQ(0, format.GetLine(0)->Tabs.Add(Tab(extraTab)));
        }
        created.Make(records, format);
        EXPECT_EQ(0, lines.AdoptMarks(created.creator));
        ZTWString out;
        EXPECT_EQ(0, created.creator.WriteUpdate(out, lines));
        return U(out);
    }
    const TCTxtRow3 &CreatedLine(int32_t i) const { return *created.creator.GetLines().GetLine(i); }
};

TEST(TableTxtCreator3Update, LinesThatStillMatchAreWrittenFromTheDocument) {
    Update update;
    Placed({1, 2, 3}, update.lines);
    // The user typed another separator after the first name of line 2.
    update.lines.GetLine(1)->Fields[0].SepText = W(u" | ");
    const std::u16string text = update.Write(Records({1, 2, 3}));
    EXPECT_EQ(U(Written(update.lines)), text);
    EXPECT_NE(std::u16string::npos, text.find(u" | "));
    EXPECT_NE(std::u16string::npos, text.find(u"val=\"d2\""));
}

TEST(TableTxtCreator3Update, ANewLineTakesTheLooksTheDocumentShowsForItsLineId) {
    Update update;
    Placed({1, 2, 3}, update.lines);
    const std::u16string text = update.Write(Records({1, 2, 3, 4}));
    // Lines 1 to 3 as they stand; line 4 is at an even place of its run and takes the start text
    // of the document line at the even place before it, and its own closing text once.
    std::u16string expected;
    for (int32_t i = 0; i < 3; ++i)
        expected += U(Line(*update.lines.GetLine(i), false));
    expected += NewLine(update.CreatedLine(3), u"<aic:pstyle val=\"d2\"/>", true);
    EXPECT_EQ(expected, text);
}

TEST(TableTxtCreator3Update, ALineNeedingMoreTabStopsThanTheDocumentShowsUsesItsOwn) {
    // The new data's lines have two tab stops, the document's lines one.
    Update update;
    Placed({1, 2}, update.lines);
    update.extraTab = 200;
    const std::u16string text = update.Write(Records({1, 2, 3}));
    ASSERT_EQ(2, update.CreatedLine(2).TabCount);
    ZTWString documentTabs;
    ASSERT_EQ(0, update.lines.GetLine(1)->GetTabStopsText(documentTabs));
    ASSERT_NE(U(documentTabs), U(update.CreatedLine(2).TabsText));
    const std::u16string expected = U(Line(*update.lines.GetLine(0), false)) +
                                    U(Line(*update.lines.GetLine(1), false)) +
                                    NewLine(update.CreatedLine(2), U(update.CreatedLine(2).StartText), true);
    EXPECT_EQ(expected, text);
}

TEST(TableTxtCreator3Update, ResortedDataTakesItsStartTextsFromTheCreatedLines) {
    Update update;
    Placed({1, 2, 3}, update.lines);
    const std::u16string text = update.Write(Records({3, 1, 2}));
    // Out of order, and the line id alternates: no document look is used for the openings,
    // while each line's body is still its document line's.
    std::u16string expected;
    const int32_t matched[] = {2, 0, 1};
    for (int32_t l = 0; l < 3; ++l) {
        const TDTxtRow3 &document = *update.lines.GetLine(matched[l]);
        ZTWString tabs;
        ASSERT_EQ(0, document.GetTabStopsText(tabs));
        ZTWString body;
        ASSERT_EQ(0, document.WriteText(body, l == 2, true));
        expected += U(update.CreatedLine(l).StartText) + U(tabs) + U(body) + U(update.CreatedLine(l).Closing);
    }
    EXPECT_EQ(expected, text);
    EXPECT_EQ(std::u16string::npos, text.find(u"val=\"d"));
}

TEST(TableTxtCreator3Update, EmptyDocumentLinesStayNextToTheLinesTheyStoodBy) {
    struct Case {
        const char *name;
        std::vector<int32_t> placed;
        std::vector<int32_t> data;
        // Document lines written, in order (-1 the remark).
        std::vector<int32_t> written;
    };
    const Case cases[] = {
        {"before the line after it", {1, 2}, {1, 2}, {0, -1, 1}},
        {"after the line before it, when the line after it is gone", {1, 2, 3}, {1, 3}, {0, -1, 2}},
        {"before the line after it, when the line before it is gone", {1, 2, 3}, {2, 3}, {-1, 1, 2}},
    };
    for (const Case &c : cases) {
        Update update;
        Placed(c.placed, update.lines);
        TDTxtRow3 *remark = PlainLine(u"remark");
        ASSERT_EQ(0, update.lines.InsertAt(1, remark));
        const std::u16string text = update.Write(Records(c.data));
        std::u16string expected;
        for (size_t i = 0; i < c.written.size(); ++i) {
            const bool last = i + 1 == c.written.size();
            expected += c.written[i] < 0
                            ? U(Line(*remark, false))
                            : U(Line(*update.lines.GetLine(c.written[i] < 1 ? 0 : c.written[i] + 1), last));
        }
        EXPECT_EQ(expected, text) << c.name;
    }
}

TEST(TableTxtCreator3Update, LinesAboveAndBelowTheDataAreWrittenBackUnchanged) {
    Update update;
    Placed({1, 2}, update.lines);
    ASSERT_EQ(0, update.lines.InsertAt(0, PlainLine(u"Prices")));
    update.lines.GetLine(2)->LineEndChar = 13;
    TDTxtRow3 *foot = PlainLine(u"in EUR");
    foot->LineEndChar = 0;
    ASSERT_EQ(0, update.lines.Add(foot));
    update.lines.FixLastLineEnd();
    const std::u16string text = update.Write(Records({1, 2, 3}));
    std::u16string expected;
    for (int32_t i = 0; i < 3; ++i)
        expected += U(Line(*update.lines.GetLine(i), false));
    // Record 3 is new at an odd place of its run, where the document showed no ordinary line: its
    // own opening, with the line end as the foot line follows.
    expected += NewLine(update.CreatedLine(2), U(update.CreatedLine(2).StartText), false);
    expected += u"in EUR";
    EXPECT_EQ(expected, text);
}

TEST(TableTxtCreator3Update, WithoutAnyMatchTheCreatedTextIsWrittenAndLinesWithoutMarksInItToo) {
    Update update;
    Placed({8, 9}, update.lines);
    update.format.Clear();
    FillFormat(update.format);
    // A head line between two data lines, in a stretch of new lines.
    AddBodyRows(update.created.rows, update.created.data, Records({1}));
    auto *head = new TMRow3(1);
    head->LastLineId = kHeadLine;
    ASSERT_EQ(0, update.created.rows.AddRow(head));
    AddBodyRows(update.created.rows, update.created.data, Records({2}));
    ASSERT_EQ(0, update.created.creator.Create(update.created.rows, &update.format, 0, nullptr));
    ASSERT_EQ(3, update.created.creator.GetLines().GetCount());
    ZTWString out;
    ASSERT_EQ(0, update.created.creator.WriteUpdate(out, update.lines));
    EXPECT_EQ(U(update.created.Text()), U(out));
    EXPECT_NE(std::u16string::npos, U(out).find(u"Names"));
}

TEST(TableTxtCreator3Update, ALineWithoutMarksBetweenMatchedLinesWritesOnlyItsOpeningAndClosing) {
    TableTxtFormat3 format;
    FillFormat(format);
    Created created;
    AddBodyRows(created.rows, created.data, Records({1}));
    auto *head = new TMRow3(1);
    head->LastLineId = kHeadLine;
    ASSERT_EQ(0, created.rows.AddRow(head));
    AddBodyRows(created.rows, created.data, Records({2}));
    ASSERT_EQ(0, created.creator.Create(created.rows, &format, 0, nullptr));
    _TDTxtRowArr3 lines;
    DocumentLines(created.creator, BodyTabs(), lines);
    ZTWString out;
    ASSERT_EQ(0, created.creator.WriteUpdate(out, lines));
    const TCTxtRow3 &middle = *created.creator.GetLines().GetLine(1);
    const std::u16string expected = U(Line(*lines.GetLine(0), false)) + U(middle.StartText) + U(middle.TabsText) +
                                    U(middle.Closing) + U(Line(*lines.GetLine(1), false)) +
                                    U(Line(*lines.GetLine(2), true));
    // The document's own head line (without fields) stands between the data lines.
    EXPECT_EQ(expected, U(out));
}

} // namespace TableTxtCreator3UpdateTest

#include "tables/document/_TDTxtRowArr3.h"

#include "tables/data/PlhMarkArr.h"
#include "tests/tables/document/TextTableFixture.h"

#include <gtest/gtest.h>

namespace _TDTxtRowArr3Test {

using namespace texttablefixture;

TEST(_TDTxtRowArr3, ADocumentTableFitsTheCreatedLinesPairByPair) {
    TableTxtFormat3 format;
    FillFormat(format);
    Created created;
    created.Make(Records({1, 2, 3}), format);

    enum Edit { None, RemarkInside, RemarkAbove, LastGone, OtherMarks, ExtraLine };
    struct Case {
        const char *name;
        Edit edit;
        int32_t strict;
        int32_t fits;
    };
    const Case cases[] = {
        {"unchanged, strict", None, 1, 1},
        {"unchanged", None, 0, 1},
        {"a remark between two lines, strict", RemarkInside, 1, 0},
        {"a remark between two lines", RemarkInside, 0, 1},
        {"a remark above the table, strict", RemarkAbove, 1, 1},
        {"the last line gone, strict", LastGone, 1, 0},
        {"the last line gone", LastGone, 0, 0},
        {"a line with marks of another record", OtherMarks, 0, 0},
        {"one marked line more than created", ExtraLine, 0, 0},
    };
    for (const Case &c : cases) {
        _TDTxtRowArr3 lines;
        DocumentLines(created.creator, BodyTabs(), lines);
        switch (c.edit) {
        case RemarkInside:
            ASSERT_EQ(0, lines.InsertAt(2, PlainLine(u"remark")));
            break;
        case RemarkAbove:
            ASSERT_EQ(0, lines.InsertAt(0, PlainLine(u"title")));
            break;
        case LastGone:
            delete static_cast<TDTxtRow3 *>(lines.RemoveAt(2));
            break;
        case OtherMarks:
            lines.GetLine(1)->Fields[0].Mark.artkeyi = 9;
            break;
        case ExtraLine: {
            Created more;
            more.Make(Records({4}), format);
            ASSERT_EQ(0, lines.Add(DocumentLine(*more.creator.GetLines().GetLine(0), BodyTabs())));
            break;
        }
        default:
            break;
        }
        EXPECT_EQ(c.fits, lines.MatchesLines(created.creator, c.strict, 0)) << c.name;
    }
}

TEST(_TDTxtRowArr3, StrictMatchingWantsNoCreatedLineBeforeTheDocumentsFirstMarkedLine) {
    // The created table starts with a line without marks (a head row of text only).
    TableTxtFormat3 format;
    FillFormat(format);
    Created created;
    auto *head = new TMRow3(1);
    head->LastLineId = kHeadLine;
    ASSERT_EQ(0, created.rows.AddRow(head));
    created.Make(Records({1, 2}), format);
    ASSERT_EQ(3, created.creator.GetLines().GetCount());
    ASSERT_EQ(0, created.creator.GetLines().GetLine(0)->CountMarkedFields());

    _TDTxtRowArr3 lines;
    for (int32_t i = 1; i < 3; ++i)
        ASSERT_EQ(0, lines.Add(DocumentLine(*created.creator.GetLines().GetLine(i), BodyTabs())));
    EXPECT_EQ(0, lines.GetTableOffset(created.creator) + 1);
    EXPECT_EQ(0, lines.MatchesLines(created.creator, 1, 0));
    EXPECT_EQ(1, lines.MatchesLines(created.creator, 0, 0));
    // With the head line's place taken by a title, the strict test passes too.
    ASSERT_EQ(0, lines.InsertAt(0, PlainLine(u"title")));
    EXPECT_EQ(0, lines.GetTableOffset(created.creator));
    EXPECT_EQ(1, lines.MatchesLines(created.creator, 1, 0));
}

TEST(_TDTxtRowArr3, AdoptingMarksPrefersExactMarksOverNearLinesThatShareAValue) {
    // Created lines show records 1 and 2; record 5 shares record 1's values, 6 record 2's.
    TableTxtFormat3 format;
    FillFormat(format);
    Created created;
    AddBodyRows(created.rows, created.data, {{{1, 5}}, {{2, 6}}});
    ASSERT_EQ(0, created.creator.Create(created.rows, &format, 0, nullptr));
    const TCTxtRow3 &one = *created.creator.GetLines().GetLine(0);
    const TCTxtRow3 &two = *created.creator.GetLines().GetLine(1);
    ASSERT_EQ(1, one.GetField(0).OtherMarks.GetCount());

    struct Case {
        const char *name;
        std::vector<int32_t> documentRecords;
        std::vector<int32_t> adopted;
    };
    const Case cases[] = {
        // Line 0 shows record 2 exactly: it keeps it, although line 1 is nearer to created line 1.
        {"exact over near", {2, 6}, {2, 6}},
        // Records the created lines only share values with take the created marks.
        {"shared values", {5, 6}, {1, 2}},
        {"shared values swapped", {6, 5}, {2, 1}},
        // A record unknown to the created lines keeps its marks.
        {"unknown record", {9, 6}, {9, 2}},
    };
    for (const Case &c : cases) {
        _TDTxtRowArr3 lines;
        for (int32_t record : c.documentRecords) {
            TDTxtRow3 *line = DocumentLine(record == 2 || record == 6 ? two : one, BodyTabs());
            for (int32_t f = 0; f < line->GetFieldCount(); ++f) {
                PlhMark mark;
                ASSERT_EQ(0, created.data.GetMark(record, f + 1, mark));
                line->SetMark(f, mark);
            }
            ASSERT_EQ(0, lines.Add(line));
        }
        ASSERT_EQ(0, lines.AdoptMarks(created.creator)) << c.name;
        EXPECT_EQ(c.adopted, Articles(lines)) << c.name;
        for (int32_t i = 0; i < lines.GetCount(); ++i)
            EXPECT_EQ(lines.GetLine(i)->Fields[0].Mark.artkeyi, lines.GetLine(i)->Fields[1].Mark.artkeyi) << c.name;
        // Taking over twice changes nothing more.
        ASSERT_EQ(0, lines.AdoptMarks(created.creator));
        EXPECT_EQ(c.adopted, Articles(lines)) << c.name;
    }
}

TEST(_TDTxtRowArr3, MatchingCanAdoptTheMarksFirst) {
    TableTxtFormat3 format;
    FillFormat(format);
    Created created;
    AddBodyRows(created.rows, created.data, {{{1, 5}}, {{2, 6}}});
    ASSERT_EQ(0, created.creator.Create(created.rows, &format, 0, nullptr));
    _TDTxtRowArr3 lines;
    DocumentLines(created.creator, BodyTabs(), lines);
    PlhMark other;
    ASSERT_EQ(0, created.data.GetMark(5, 1, other));
    lines.GetLine(0)->SetMark(0, other);
    ASSERT_EQ(0, created.data.GetMark(5, 2, other));
    lines.GetLine(0)->SetMark(1, other);
    EXPECT_EQ(0, lines.MatchesLines(created.creator, 1, 0));
    EXPECT_EQ(1, lines.MatchesLines(created.creator, 1, 1));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Articles(lines));
}

// Learning from the lines of a table and creating again gives the table's text.
void ExpectRecreated(const TableTxtFormat3 &learned, const std::vector<std::vector<std::vector<int32_t>>> &records,
                     const ZTWString &expected, const char *name) {
    Created again;
    again.Make(records, learned);
    EXPECT_EQ(U(expected), U(again.Text())) << name;
}

TEST(_TDTxtRowArr3, ALearnedFormatCreatesTheSameText) {
    TableTxtFormat3 format;
    FillFormat(format);
    const auto records = Records({1, 2, 3, 4, 5});
    Created created;
    created.Make(records, format);
    _TDTxtRowArr3 lines;
    DocumentLines(created.creator, BodyTabs(), lines);
    EXPECT_EQ(U(created.Text()), U(Written(lines)));

    TableTxtFormat3 learned;
    ASSERT_EQ(0, lines.LearnFormat(created.creator, learned));
    EXPECT_EQ(created.creator.GetLayoutWord(), learned.LayoutWord);
    ASSERT_EQ(1, learned.GetLineCount());
    const TabTxtLineFormat3 &body = *learned.GetLine(0);
    EXPECT_EQ(kBodyLine, body.LineId);
    EXPECT_EQ(1, body.BodyLineFlag);
    EXPECT_EQ(u"<aic:pstyle val=\"first\"/>", U(body.FirstStartText));
    EXPECT_EQ(u"<aic:pstyle val=\"body\"/>", U(body.StartText));
    EXPECT_EQ(u"<aic:pstyle val=\"alt\"/>", U(body.AltStartText));
    EXPECT_EQ(13, body.LineEndChar);
    EXPECT_TRUE(body.PrefixText.IsEmpty());
    ASSERT_EQ(1, body.Tabs.GetCount());
    EXPECT_EQ(120.0, body.Tabs[0].position);
    ASSERT_EQ(2, body.GetFieldCount());
    EXPECT_EQ(1, body.GetField(0)->FieldId);
    EXPECT_EQ(kBodyLine + 1, body.GetField(0)->LineId);
    ASSERT_NE(nullptr, body.GetField(0)->FindSep(2, kBodyLine + 2));
    EXPECT_EQ(u"\t", U(body.GetField(0)->FindSep(2, kBodyLine + 2)->Text));
    EXPECT_TRUE(learned.HeadText.IsEmpty());
    EXPECT_TRUE(learned.FootText.IsEmpty());
    ExpectRecreated(learned, records, created.Text(), "unchanged");
}

TEST(_TDTxtRowArr3, EditsInTheDocumentAreLearned) {
    TableTxtFormat3 format;
    FillFormat(format);
    // Line 2 shows two names: their values are joined by the value separator.
    const std::vector<std::vector<std::vector<int32_t>>> records = {{{1}}, {{2}, {7}}, {{3}}};
    Created created;
    created.Make(records, format);
    const std::u16string original = U(created.Text());

    struct Case {
        const char *name;
        std::u16string from;
        std::u16string to;
    };
    const Case cases[] = {
        {"a paragraph style changed on the first line", u"val=\"first\"", u"val=\"title\""},
        {"a list separator typed", u" / ", u" + "},
        {"a field separator typed", u"\t", u" | "},
    };
    for (const Case &c : cases) {
        _TDTxtRowArr3 lines;
        DocumentLines(created.creator, BodyTabs(), lines);
        auto edit = [&](ZTWString &text) {
            std::u16string s = U(text);
            for (size_t at = s.find(c.from); at != std::u16string::npos; at = s.find(c.from, at + c.to.size()))
                s.replace(at, c.from.size(), c.to);
            text = W(s);
        };
        for (int32_t i = 0; i < lines.GetCount(); ++i) {
            edit(lines.GetLine(i)->StartText);
            for (int32_t f = 0; f < lines.GetLine(i)->GetFieldCount(); ++f)
                edit(lines.GetLine(i)->Fields[f].SepText);
        }
        TableTxtFormat3 learned;
        ASSERT_EQ(0, lines.LearnFormat(created.creator, learned)) << c.name;
        std::u16string expected = original;
        for (size_t at = expected.find(c.from); at != std::u16string::npos;
             at = expected.find(c.from, at + c.to.size()))
            expected.replace(at, c.from.size(), c.to);
        ASSERT_NE(original, expected) << c.name;
        ExpectRecreated(learned, records, W(expected), c.name);
    }
}

TEST(_TDTxtRowArr3, LinesOutsideTheCreatedOnesBecomeHeadAndFootText) {
    TableTxtFormat3 format;
    FillFormat(format);
    Created created;
    created.Make(Records({1, 2}), format);
    _TDTxtRowArr3 lines;
    DocumentLines(created.creator, BodyTabs(), lines);
    TDTxtRow3 *title = PlainLine(u"Prices");
    title->StartText = W(u"<aic:pstyle val=\"head\"/>");
    title->EndText = W(u"<aic:endattr val=\"pstyle\"/>");
    ASSERT_EQ(0, lines.InsertAt(0, title));
    lines.GetLine(2)->LineEndChar = 13;
    ASSERT_EQ(0, lines.Add(PlainLine(u"All prices in EUR")));
    lines.GetLine(3)->LineEndChar = 0;
    lines.FixLastLineEnd();
    EXPECT_EQ(1, lines.GetTableOffset(created.creator));

    TableTxtFormat3 learned;
    ASSERT_EQ(0, lines.LearnFormat(created.creator, learned));
    // The head line keeps its closing text, so its paragraph style stays on it.
    EXPECT_EQ(u"<aic:pstyle val=\"head\"/>Prices\u2029<aic:endattr val=\"pstyle\"/>", U(learned.HeadText));
    EXPECT_EQ(u"All prices in EUR", U(learned.FootText));

    // The learned format writes the head and foot texts around the lines again.
    Created again;
    again.Make(Records({1, 2}), learned);
    EXPECT_EQ(U(Written(lines)), U(again.Text()));
}

TEST(_TDTxtRowArr3, AlternatingStartTextsOfOneLineIdAreLearnedAsAPair) {
    TableTxtFormat3 format;
    FillFormat(format);
    Created created;
    created.Make(Records({1, 2, 3, 4}), format);
    _TDTxtRowArr3 lines;
    DocumentLines(created.creator, BodyTabs(), lines);
    const char16_t *starts[] = {u"<aic:pstyle val=\"a\"/>", u"<aic:pstyle val=\"b\"/>", u"<aic:pstyle val=\"a\"/>",
                                u"<aic:pstyle val=\"c\"/>"};
    for (int32_t i = 0; i < 4; ++i)
        lines.GetLine(i)->StartText = W(starts[i]);
    TableTxtFormat3 learned;
    ASSERT_EQ(0, lines.LearnFormat(created.creator, learned));
    ASSERT_EQ(1, learned.GetLineCount());
    const TabTxtLineFormat3 &body = *learned.GetLine(0);
    // The first line's text equals the ordinary one after normalising; the fourth line's "c"
    // teaches nothing new.
    EXPECT_TRUE(body.FirstStartText.IsEmpty());
    EXPECT_EQ(u"<aic:pstyle val=\"a\"/>", U(body.StartText));
    EXPECT_EQ(u"<aic:pstyle val=\"b\"/>", U(body.AltStartText));
}

TEST(_TDTxtRowArr3, EmptyPrefixesAndSeparatorsAreMarkedWhileLearningAndEmptyAfterwards) {
    TableTxtFormat3 format;
    FillFormat(format);
    Created created;
    created.Make({{{1}, {2}}}, format);
    _TDTxtRowArr3 lines;
    DocumentLines(created.creator, BodyTabs(), lines);
    // The user removed the separator between the two names.
    lines.GetLine(0)->Fields[0].SepText = ZTWString();
    TabTxtLineFormat3 line;
    ASSERT_EQ(0, lines.GetLine(0)->LearnFieldFormats(*created.creator.GetLines().GetLine(0), line));
    ASSERT_EQ(2, line.GetFieldCount());
    EXPECT_EQ(u"<>", U(line.GetField(0)->ValueSeparator));
    line.Normalize();
    EXPECT_TRUE(line.GetField(0)->ValueSeparator.IsEmpty());
}

} // namespace _TDTxtRowArr3Test

/*
 * Checks the rows of a document table: their elements with mark and separator, the tab stops
 * between them, the text written for a line, and the comparison with rows built by the creator.
 * Elements are added to a row, which then gives back its marks and tab stops or writes itself as
 * tagged text. Rows are gathered in an array that can settle the line end of its last row and
 * search for a row by its marks.
 */
#include "tables/document/TDTxtRow3.h"

#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/document/_TDTxtRowArr3.h"

#include <gtest/gtest.h>

namespace TDTxtRow3Test {

PlhMark Mark(char field, int32_t article) {
    PlhMark mark('4', field);
    mark.artkeyi = article;
    return mark;
}

IxTextTabulator Tab(double position, uint16_t alignment = 0) {
    IxTextTabulator tab;
    tab.position = position;
    tab.alignment = alignment;
    return tab;
}

TDTxtEle3 Element(const PlhMark &mark, const char16_t *sep) {
    TDTxtEle3 element;
    element.Mark = mark;
    element.SepText = ZTWString(sep);
    return element;
}

TEST(TDTxtEle3, ClearGivesTheDefaultsAndAssignCopiesEveryMember) {
    TDTxtEle3 element = Element(Mark('n', 7), u"\t");
    // The members are given values other than those Clear sets, so one that Assign left out would
    // show up in the copy.
    element.Position = 12;
    element.TabColumn = 2;
    element.SepTabCount = 1;
    ASSERT_EQ(0, element.SepTabs.Add(Tab(40)));
    TDTxtEle3 copy;
    ASSERT_EQ(0, copy.Assign(element));
    EXPECT_EQ(12, copy.Position);
    EXPECT_EQ(2, copy.TabColumn);
    EXPECT_EQ(Mark('n', 7), copy.Mark);
    EXPECT_EQ(ZTWString(u"\t"), copy.SepText);
    EXPECT_EQ(1, copy.SepTabCount);
    ASSERT_EQ(1, copy.SepTabs.GetCount());
    EXPECT_EQ(40.0, copy.SepTabs[0].position);

    copy.Clear();
    // Position goes back to -1, while the other numbers go back to 0.
    EXPECT_EQ(-1, copy.Position);
    EXPECT_EQ(0, copy.TabColumn);
    EXPECT_EQ(0, copy.Mark.plhtype);
    EXPECT_TRUE(copy.SepText.IsEmpty());
    EXPECT_EQ(0, copy.SepTabCount);
    EXPECT_EQ(0, copy.SepTabs.GetCount());
}

TEST(TDTxtRow3, AddingAnElementStoresItsMarkAsBytesAndTheMarksCompareInOrder) {
    TDTxtRow3 row(5);
    EXPECT_EQ(5, row.Position);
    TDTxtEle3 first = Element(Mark('n', 1), u"\t");
    TDTxtEle3 second = Element(Mark('p', 1), u"");
    ASSERT_EQ(0, row.AddElement(first));
    ASSERT_EQ(0, row.AddElement(second));
    ASSERT_EQ(2, row.GetFieldCount());
    // The mark's bytes are its members: read back into a fresh mark they give the same mark.
    EXPECT_FALSE(row.Fields[0].Mark.GetBuffer().IsEmpty());
    PlhMark read;
    // Only the bytes are handed over; Read then has to fill the members from them. Without that
    // call the comparison below would see a fresh mark's members.
    read.GetBuffer() = row.Fields[0].Mark.GetBuffer();
    ASSERT_EQ(0, read.Read());
    EXPECT_EQ(Mark('n', 1), read);

    PlhMarkArr marks;
    // GetMarks must drop this mark, so the count below is 2 and not 3.
    ASSERT_EQ(0, marks.Add(Mark('x', 9)));
    ASSERT_EQ(0, row.GetMarks(marks));
    ASSERT_EQ(2, marks.GetCount());
    EXPECT_TRUE(row.HasSameMarks(marks));

    PlhMarkArr swapped;
    ASSERT_EQ(0, swapped.Add(marks[1]));
    ASSERT_EQ(0, swapped.Add(marks[0]));
    // The same marks in another order do not count as the same.
    EXPECT_FALSE(row.HasSameMarks(swapped));
    // Now the number of marks differs from the number of fields as well.
    ASSERT_EQ(0, swapped.Add(marks[0]));
    EXPECT_FALSE(row.HasSameMarks(swapped));

    // Only the second field's mark changes, yet the list read earlier no longer matches the row.
    row.SetMark(1, Mark('p', 2));
    EXPECT_EQ(Mark('p', 2), row.Fields[1].Mark);
    EXPECT_FALSE(row.HasSameMarks(marks));
}

TEST(TDTxtRow3, TabStopsAreTheLeadingThenTheSeparatorsThenTheTrailingOnes) {
    TDTxtRow3 row;
    ASSERT_EQ(0, row.LeadingTabs.Add(Tab(20)));
    TDTxtEle3 first = Element(Mark('n', 1), u"\t\t");
    ASSERT_EQ(0, first.SepTabs.Add(Tab(60, 2)));
    ASSERT_EQ(0, first.SepTabs.Add(Tab(90, 1)));
    ASSERT_EQ(0, row.AddElement(first));
    ASSERT_EQ(0, row.TrailingTabs.Add(Tab(200)));
    EXPECT_EQ(3, row.GetTabStopCount());

    // The row holds distances; the text holds the host's absolute positions.
    IxTextTabArr all;
    // Each position is the sum of the distances so far: 20, 20 + 60 = 80, 80 + 90 = 170, 170 + 200
    // = 370. The two separator stops are the second and third, so these take the alignments 2 and
    // 1.
    for (double position : {20.0, 80.0, 170.0, 370.0})
        ASSERT_EQ(0, all.Add(Tab(position)));
    all[1].alignment = 2;
    all[2].alignment = 1;
    // The text is replaced, not extended, in contrast to WriteText, which appends.
    ZTWString text(u"stale");
    ASSERT_EQ(0, row.GetTabStopsText(text));
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(AicTabStopsText(all, 0), text);

    TDTxtRow3 none;
    // The text still holds the stops of the row above, so this also shows that a row without stops
    // clears it.
    ASSERT_EQ(0, none.GetTabStopsText(text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(TDTxtRow3, ALineIsWrittenWithItsValuesAsMarksAroundAFullStop) {
    TDTxtRow3 row;
    row.StartText = ZTWString(u"<aic:attr val=\"bold\"/>");
    row.EndText = ZTWString(u"<aic:endattr val=\"bold\"/>");
    row.Prefix = ZTWString(u"\t");
    row.TrailingText = ZTWString(u"after");
    row.LineEndChar = 13;
    ASSERT_EQ(0, row.LeadingTabs.Add(Tab(30)));
    TDTxtEle3 first = Element(Mark('n', 1), u"\t");
    TDTxtEle3 second = Element(Mark('p', 1), u" EUR");
    ASSERT_EQ(0, row.AddElement(first));
    ASSERT_EQ(0, row.AddElement(second));

    ZTWString tabs;
    ASSERT_EQ(0, row.GetTabStopsText(tabs));
    // Each value is written as a lone full stop between its begin and end mark, and the separator
    // follows outside the marks.
    const ZTWString fields = AicBeginMarkText(row.Fields[0].Mark) + ZTWString(u".") +
                             AicEndMarkText(row.Fields[0].Mark) + ZTWString(u"\t") +
                             AicBeginMarkText(row.Fields[1].Mark) + ZTWString(u".") +
                             AicEndMarkText(row.Fields[1].Mark) + ZTWString(u" EUR");
    struct Case {
        bool last;
        // A continued line leaves out the start text, the tab stops and the end text. The last
        // line leaves out only the line end character. The two flags work independently, hence
        // four cases.
        bool continued;
        ZTWString expected;
    };
    const Case cases[] = {
        {false, false, row.StartText + tabs + row.Prefix + fields + AicCharText(13) + row.TrailingText + row.EndText},
        {true, false, row.StartText + tabs + row.Prefix + fields + row.TrailingText + row.EndText},
        {false, true, row.Prefix + fields + AicCharText(13) + row.TrailingText},
        {true, true, row.Prefix + fields + row.TrailingText},
    };
    for (const Case &c : cases) {
        // Text already in the output must stay in front of what is written.
        ZTWString out(u"kept");
        ASSERT_EQ(0, row.WriteText(out, c.last, c.continued));
        EXPECT_EQ(ZTWString(u"kept") + c.expected, out) << c.last << c.continued;
    }
    // Guards the comparisons above: they use the same mark functions for the expected text, so
    // they would also pass if those gave nothing.
    EXPECT_NE(-1, fields.Find(u"aic:beginmark"));

    // Without a line end character nothing is written for it.
    row.LineEndChar = 0;
    ZTWString out;
    // The line is not the last one, so only the character 0 can be the reason that no line end is
    // written.
    ASSERT_EQ(0, row.WriteText(out, false, true));
    EXPECT_EQ(row.Prefix + fields + row.TrailingText, out);
}

TEST(TDTxtRow3, TabsAgreeUnlessListsAndSingleValuesBothDisagree) {
    // A created field with more values and no tab meets a document field with separator tabs
    // (spoils the first reading); a single value with a tab meets a field without tabs (the second).
    struct Case {
        int32_t moreValues0;
        const char16_t *text0;
        int32_t docTabs0;
        int32_t moreValues1;
        const char16_t *text1;
        int32_t docTabs1;
        bool agree;
    };
    // In the fourth case the first field has more values and no tab but meets a tab, and the
    // second is a single value with a tab that meets none, so neither reading is left. In the last
    // case both created fields have tabs and meet tabs, which spoils nothing.
    const Case cases[] = {
        {0, u"a\t", 1, 0, u"b", 0, true},    // values with tabs meet tabs
        {1, u"a, ", 1, 0, u"b", 0, true},    // only the list reading is spoilt
        {0, u"a\t", 0, 0, u"b", 0, true},    // only the value reading is spoilt
        {1, u"a, ", 1, 0, u"b\t", 0, false}, // both are spoilt
        {1, u"a\t", 1, 0, u"b\t", 1, true},
    };
    for (const Case &c : cases) {
        TCTxtRow3 created;
        TCTxtFld3 field;
        field.MoreValues = c.moreValues0;
        field.Text = ZTWString(c.text0);
        ASSERT_EQ(0, created.Fields.Add(field));
        field.MoreValues = c.moreValues1;
        field.Text = ZTWString(c.text1);
        ASSERT_EQ(0, created.Fields.Add(field));
        TDTxtRow3 row;
        TDTxtEle3 element = Element(Mark('n', 1), u"");
        // The tab count is set by hand while the separator text stays empty, so here the count
        // alone stands for the document's tabs.
        element.SepTabCount = c.docTabs0;
        ASSERT_EQ(0, row.AddElement(element));
        element.SepTabCount = c.docTabs1;
        ASSERT_EQ(0, row.AddElement(element));
        // The pointer difference is the index of the case, printed when it fails.
        EXPECT_EQ(c.agree, row.TabsAgree(created)) << (&c - cases);
    }
}

TEST(_TDTxtRowArr3, TheLastLineTakesTheLineEndOfAllOthers) {
    struct Case {
        std::vector<char16_t> ends;
        // The line end expected on the last line. It changes only if it was 0 and the others share
        // one: 13, 13, 0 gives 13, while 13, 10, 0 leaves 0. A sole line without a line end gets
        // 13.
        char16_t expected;
    };
    const Case cases[] = {
        {{0}, 13},          // the only line
        {{13, 13, 0}, 13},  // all others agree
        {{10, 10, 0}, 10},  // on a line feed too
        {{13, 10, 0}, 0},   // they differ
        {{13, 13, 10}, 10}, // the last one has its own
        {{0, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        _TDTxtRowArr3 lines;
        for (char16_t end : c.ends) {
            auto *line = new TDTxtRow3;
            line->LineEndChar = end;
            ASSERT_EQ(0, lines.Add(line));
        }
        lines.FixLastLineEnd();
        EXPECT_EQ(c.expected, lines.GetLine(lines.GetCount() - 1)->LineEndChar) << (&c - cases);
        // The lines before the last one must keep the line ends they came with.
        for (int32_t i = 0; i + 1 < lines.GetCount(); ++i)
            EXPECT_EQ(c.ends[i], lines.GetLine(i)->LineEndChar);
    }
    _TDTxtRowArr3 empty;
    // With no lines there is no last one to look at; the call must leave the array empty.
    empty.FixLastLineEnd();
    EXPECT_EQ(0, empty.GetCount());
}

TEST(_TDTxtRowArr3, FindsTheFirstLineWithTheMarksFromAnIndexOn) {
    _TDTxtRowArr3 lines;
    for (int32_t article : {0, 1, 2, 1}) {
        auto *line = new TDTxtRow3;
        // Article 0 stands for a line without fields, so the lines hold no mark, article 1,
        // article 2 and article 1 again.
        if (article > 0) {
            TDTxtEle3 element = Element(Mark('n', article), u"");
            ASSERT_EQ(0, line->AddElement(element));
        }
        ASSERT_EQ(0, lines.Add(line));
    }
    EXPECT_EQ(1, lines.FirstLineWithFields());
    PlhMarkArr marks;
    EXPECT_EQ(-1, lines.FindMarks(marks, 0));
    ASSERT_EQ(0, marks.Add(Mark('n', 1)));
    EXPECT_EQ(1, lines.FindMarks(marks, 0));
    EXPECT_EQ(3, lines.FindMarks(marks, 2));
    // An index equal to the number of lines is allowed and finds nothing.
    EXPECT_EQ(-1, lines.FindMarks(marks, 4));
    lines.Clear();
    EXPECT_EQ(0, lines.GetCount());
    // On an empty array the answer is 0 and not -1, so it is no valid line index there; compare it
    // with the count before using it.
    EXPECT_EQ(0, lines.FirstLineWithFields());
}

} // namespace TDTxtRow3Test

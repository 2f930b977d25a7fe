/*
 * Checks what LearnTableObjFormat derives from a generated table and the document table that shows
 * it. Each test fills a creator with columns, rows and marked cells, builds a document whose cells
 * carry marks for the same values, runs the learner once per table pair and reads the resulting
 * format. Marks tie the two tables together: rows with the same line id fold into one body line,
 * while document rows outside the generated table become head or foot lines. Counts are mostly
 * asserted before items are fetched, because the fetched pointers are dereferenced at once.
 */
#include "tables/document/TabObjFmtLearner.h"

#include "tables/format/TabObjFmtCell.h"
#include "tables/format/TabObjFmtCellGroup.h"
#include "tables/format/TabObjFmtColGroup.h"
#include "tables/format/TabObjFmtLine.h"
#include "tables/format/TabObjFmtListSep.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/TableObjFormat.h"
#include "tests/support/TestText.h"
#include "tests/tables/document/TableObjectFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace TabObjFmtLearnerLearnTest {

using namespace tableobjectfixture;
using testsupport::U;

// Gathering the texts by key lets a test compare the whole set of variants at once, so an
// unexpected additional variant fails as well as a missing one.
std::map<int32_t, std::u16string> Variants(const LBArray2 &texts) {
    std::map<int32_t, std::u16string> out;
    for (int32_t i = 0; i < texts.GetCount(); ++i)
        out[texts.GetKeyAt(i)] = U(*texts.GetTextAt(i));
    return out;
}

void Boundaries(TabObjDocData &document) {
    // There is one boundary more than rows: 4 rows get <b0> to <b4>, with <b0> above the first row
    // and <b4> below the last. The number is a single character, so it stays a digit only up to 9
    // rows.
    for (int32_t i = 0; i <= document.GetRowCount(); ++i)
        ASSERT_EQ(0, document.RowBoundaries.Add(Text(u"<b" + std::u16string(1, char16_t(u'0' + i)) + u">")));
}

TEST(TabObjFmtLearnerLearn, AnEqualTableGivesOneBodyLineWithItsCellsAndColumns) {
    TableObjCreator creator;
    SimpleTable(creator, {1, 2, 3});
    TabObjDocData document;
    // Four rows are the generated head row at 0 and the body rows at 1 to 3.
    DocSize(document, 4, 2);
    DocFrom(creator, document);
    document.TableTag = Text(u"<aic:table cols=\"%C\" rows=\"%B\">");
    Boundaries(document);
    TableObjFormat format;
    ASSERT_EQ(0, LearnTableObjFormat(creator, document, format, 0));

    EXPECT_EQ(u"<aic:table cols=\"%C\" rows=\"%B\">", U(format.TableBeginText));
    EXPECT_EQ(1, format.BlockCount);
    // The generated head row belongs to the table itself, so it counts neither as a head line nor
    // as a body line.
    EXPECT_EQ(0, format.HeadLines.GetCount());
    EXPECT_EQ(0, format.FootLines.GetCount());
    // The three body rows share the line id kBody and therefore give one line, not three.
    ASSERT_EQ(1, format.BodyLines.GetCount());
    const TabObjFmtLine &body = *format.BodyLines.GetItem(0);
    EXPECT_EQ(kBody, body.LineId);
    EXPECT_TRUE(body.BodyRow);
    // The last row's text is the ordinary one: only variant 0 stays.
    EXPECT_EQ((std::map<int32_t, std::u16string>{{0, u"<aic:row num=\"%R\"/>"}}), Variants(body.RowTexts));
    ASSERT_EQ(1, body.CellGroups.GetCount());
    const TabObjFmtCellGroup &group = *body.CellGroups.GetItem(0);
    ASSERT_EQ(2, group.Cells.GetCount());
    for (int32_t k = 0; k < 2; ++k) {
        const TabObjFmtCell &cell = *group.GetCell(k);
        // ColumnSpan counts the additional columns, so a cell that is not joined has 0.
        EXPECT_EQ(0, cell.ColumnSpan);
        EXPECT_EQ(u"</aic:td>", U(cell.CellEndText));
        EXPECT_EQ(u"<aic:td l=\"%C\" t=\"%R\" w=\"%H\" h=\"%V\">", U(cell.GetCellTag(0)));
        ASSERT_EQ(1, cell.FieldIds.GetCount());
        // Field numbers start at 1: the cell in column 0 shows field 1, the cell in column 1 shows
        // field 2.
        EXPECT_EQ(k + 1, cell.GetFieldId(0).FieldId);
        EXPECT_EQ(kBody, cell.GetFieldId(0).LineId);
        // One field leaves two fixed texts, the one before it and the one after it.
        ASSERT_EQ(2, cell.FixedTexts.GetCount());
        EXPECT_EQ(u"t0", U(cell.FixedTexts[0]));
        EXPECT_EQ(u"t1", U(cell.FixedTexts[1]));
    }
    // The columns with their texts and the column line ids of their marks.
    ASSERT_EQ(1, format.ColGroups.GetCount());
    const TabObjFmtColGroup &columns = *format.ColGroups.GetItem(0);
    ASSERT_EQ(2, columns.Columns.GetCount());
    EXPECT_EQ(u"<aic:col num=\"%C\" w=\"20\"/>", U(columns.GetColumn(1)->ColumnText));
    ASSERT_EQ(1, columns.GetColumn(1)->ColumnLineIds.GetCount());
    EXPECT_EQ(101, columns.GetColumn(1)->ColumnLineIds.GetAt(0));
    // The boundary above the second body row, between two rows of the line, once.
    ASSERT_EQ(1, format.LineGrids.GetCount());
    EXPECT_EQ(kBody, format.LineGrids.GetAt(0).LineIdAbove);
    // The body rows are document rows 1 to 3, so <b2> and <b3> both lie between rows of this line;
    // the upper one is kept.
    EXPECT_EQ(u"<b2>", U(format.LineGrids.GetAt(0).BoundaryText));
}

TEST(TabObjFmtLearnerLearn, TitleRowsAboveTheTableBecomeHeadLines) {
    TableObjCreator creator;
    SimpleTable(creator, {1, 2});
    // Two titles, the generated head row, the two body rows, a foot note.
    TabObjDocData document;
    DocSize(document, 6, 2);
    DocCell(document, 0, 0, {}, 1);
    DocCell(document, 1, 0, {});
    DocCell(document, 1, 1, {});
    // The offset 2 moves the generated rows below the titles: the head row lands on row 2, the
    // body rows on 3 and 4, which leaves row 5 for the foot note.
    DocFrom(creator, document, 2);
    DocCell(document, 5, 0, {}, 1);
    // A row text of its own makes it visible that the first head line comes from document row 0.
    document.RowFormats[0] = Text(u"<aic:row num=\"%R\" h=\"30\"/>");
    Boundaries(document);
    TableObjFormat format;
    ASSERT_EQ(0, LearnTableObjFormat(creator, document, format, 0));
    ASSERT_EQ(2, format.HeadLines.GetCount());
    EXPECT_EQ(u"<aic:row num=\"%R\" h=\"30\"/>", U(format.GetHeadLine(0)->GetRowText(0)));
    // A title has no generated row behind it and so no line id to take over; -1 stands in its
    // place.
    EXPECT_EQ(-1, format.GetHeadLine(0)->LineId);
    // The first title spans both columns: one cell with span 1.
    const TabObjFmtCellGroup &title = *format.GetHeadLine(0)->CellGroups.GetItem(0);
    ASSERT_EQ(1, title.Cells.GetCount());
    EXPECT_EQ(1, title.GetCell(0)->ColumnSpan);
    ASSERT_EQ(1, title.GetCell(0)->FixedTexts.GetCount());
    EXPECT_EQ(u"t0", U(title.GetCell(0)->FixedTexts[0]));
    EXPECT_EQ(2, format.GetHeadLine(1)->CellGroups.GetItem(0)->Cells.GetCount());
    // Boundaries above, between and below the head lines.
    ASSERT_EQ(3, format.HeadRowBoundaries.GetCount());
    // Two head lines have three boundaries, <b0> to <b2>; the last one separates the second title
    // from the generated head row at row 2.
    EXPECT_EQ(u"<b2>", U(format.HeadRowBoundaries[2]));
    ASSERT_EQ(1, format.FootLines.GetCount());
    ASSERT_EQ(2, format.FootRowBoundaries.GetCount());
    // The foot note is row 5 of 6, so <b5> lies above it and <b6>, the last of the seven
    // boundaries, below it.
    EXPECT_EQ(u"<b5>", U(format.FootRowBoundaries[0]));
    EXPECT_EQ(u"<b6>", U(format.FootRowBoundaries[1]));
}

TEST(TabObjFmtLearnerLearn, RowTextsAreLearnedByVariantAndKeptWhereTheyDiffer) {
    struct Case {
        const char *name;
        // Text of row 2, the one input that changes between the cases.
        const char16_t *third;
        std::map<int32_t, std::u16string> variants;
    };
    // Key 0 holds the ordinary text, 1 the alternate one and 2 that of the first row. With first,
    // ord, alt, ord, row 2 supplies key 1; once row 2 reads ord as well, it equals key 0 and gets
    // no entry. The last row reads ord in both cases and adds nothing either.
    const Case cases[] = {
        {"alternate rows differ", u"alt", {{0, u"ord"}, {1, u"alt"}, {2, u"first"}}},
        {"alternate rows as the others", u"ord", {{0, u"ord"}, {2, u"first"}}},
    };
    for (const Case &c : cases) {
        // Rows 0 to 3 of one line id, rows 4 to 7 of another.
        const int32_t other = MakeLineId(2, 1, 0);
        TableObjCreator creator;
        AddColumns(creator, 1);
        for (int32_t r = 0; r < 8; ++r) {
            AddRow(creator, r < 4 ? kBody : other, 1);
            // A different mark in each row lets a document row match one generated row only.
            GenCell(creator, r, 0, {Mark(r + 1, 1)});
        }
        TabObjDocData document;
        DocSize(document, 8, 1);
        DocFrom(creator, document);
        const char16_t *texts[] = {u"first", u"ord", c.third, u"ord"};
        for (int32_t r = 0; r < 4; ++r)
            document.RowFormats[r] = Text(texts[r]);
        TableObjFormat format;
        ASSERT_EQ(0, LearnTableObjFormat(creator, document, format, 0)) << c.name;
        // One body line for each of the two line ids; the variants are then checked for the first
        // id alone.
        ASSERT_EQ(2, format.BodyLines.GetCount()) << c.name;
        EXPECT_EQ(c.variants, Variants(format.FindBodyLine(kBody)->RowTexts)) << c.name;
    }
}

TEST(TabObjFmtLearnerLearn, ValuesOfOneListFieldGiveOneFieldAndOneListSeparator) {
    TableObjCreator creator;
    AddColumns(creator, 1);
    AddRow(creator, kBody, 1);
    // The marks name the same field of three different records, which is what makes them values of
    // one list.
    TabObjCreaCell *cell = GenCell(creator, 0, 0, {Mark(1, 1), Mark(2, 1), Mark(3, 1)});
    ASSERT_EQ(0, cell->ListStarts.Add(0));
    TabObjDocData document;
    DocSize(document, 1, 1);
    TabObjDocCell *shown = DocCell(document, 0, 0, {Mark(1, 1), Mark(2, 1), Mark(3, 1)});
    // Three marks need four pieces, read as [ 1, 2, 3 ]. The outer pieces become the fixed texts
    // around the single learned field, and the two equal inner ones fold into one separator.
    const char16_t *pieces[] = {u"[", u", ", u", ", u"]"};
    for (int32_t i = 0; i < 4; ++i)
        shown->Texts[i] = Text(pieces[i]);
    TableObjFormat format;
    ASSERT_EQ(0, LearnTableObjFormat(creator, document, format, 0));
    ASSERT_EQ(1, format.BodyLines.GetCount());
    const TabObjFmtCell &learned = *format.BodyLines.GetItem(0)->CellGroups.GetItem(0)->GetCell(0);
    ASSERT_EQ(1, learned.FieldIds.GetCount());
    EXPECT_EQ(1, learned.GetFieldId(0).FieldId);
    ASSERT_EQ(2, learned.FixedTexts.GetCount());
    EXPECT_EQ(u"[", U(learned.FixedTexts[0]));
    EXPECT_EQ(u"]", U(learned.FixedTexts[1]));
    ASSERT_EQ(1, learned.ListSeps.GetCount());
    // The separator carries both field and line id, which together tell whose list it belongs to.
    EXPECT_EQ(1, learned.ListSeps.GetAt(0).FieldId);
    EXPECT_EQ(kBody, learned.ListSeps.GetAt(0).LineId);
    EXPECT_EQ(u", ", U(learned.ListSeps.GetAt(0).SeparatorText));
}

TEST(TabObjFmtLearnerLearn, AJoinedDocumentCellIsOneCellWithASpan) {
    TableObjCreator creator;
    AddColumns(creator, 2);
    for (int32_t r = 0; r < 2; ++r) {
        AddRow(creator, kBody, 1);
        GenCell(creator, r, 0, {Mark(r + 1, 1)});
        GenCell(creator, r, 1, {Mark(r + 1, 2)});
    }
    // Both rows show their two values in one cell joined over the two columns.
    TabObjDocData document;
    DocSize(document, 2, 2);
    for (int32_t r = 0; r < 2; ++r)
        DocCell(document, r, 0, {Mark(r + 1, 1), Mark(r + 1, 2)}, 1);
    TableObjFormat format;
    ASSERT_EQ(0, LearnTableObjFormat(creator, document, format, 0));
    ASSERT_EQ(1, format.BodyLines.GetCount());
    const TabObjFmtCellGroup &group = *format.BodyLines.GetItem(0)->CellGroups.GetItem(0);
    ASSERT_EQ(1, group.Cells.GetCount());
    EXPECT_EQ(1, group.GetCell(0)->ColumnSpan);
    // The learned cell follows the document, not the two generated cells: it takes both fields in
    // the order of their marks, with three texts around them.
    ASSERT_EQ(2, group.GetCell(0)->FieldIds.GetCount());
    EXPECT_EQ(2, group.GetCell(0)->GetFieldId(1).FieldId);
    EXPECT_EQ(3, group.GetCell(0)->FixedTexts.GetCount());
}

TEST(TabObjFmtLearnerLearn, AGroupWithAGeneratedCellWithoutDataIsNotLearned) {
    TableObjCreator creator;
    AddColumns(creator, 2);
    AddRow(creator, kBody, 1);
    GenCell(creator, 0, 0, {Mark(1, 1)});
    // Only the second cell loses its data flag; the first would be learnable by itself.
    GenCell(creator, 0, 1, {Mark(1, 2)})->DataFlag = 0;
    TabObjDocData document;
    DocSize(document, 1, 2);
    DocFrom(creator, document);
    TableObjFormat format;
    // Leaving out a group is no error: the call returns 0 and the body line exists, but it has no
    // cell groups, so the intact first cell is dropped along with the other.
    ASSERT_EQ(0, LearnTableObjFormat(creator, document, format, 0));
    ASSERT_EQ(1, format.BodyLines.GetCount());
    EXPECT_EQ(0, format.BodyLines.GetItem(0)->CellGroups.GetCount());
}

TEST(TabObjFmtLearnerLearn, AColumnMapThatFailsLeavesTheFormatEmpty) {
    TableObjCreator creator;
    AddColumns(creator, 2);
    for (int32_t r = 0; r < 2; ++r) {
        AddRow(creator, kBody, 1);
        // Column 0 carries both marks of its row. The document shows Mark(1, 1) in its column 0
        // but Mark(2, 1) in its column 1, so generated column 0 would have to map to two document
        // columns, and the mapping fails.
        GenCell(creator, r, 0, {Mark(r + 1, 1), Mark(r + 1, 2)});
        GenCell(creator, r, 1, {Mark(r + 1, 2)});
    }
    TabObjDocData document;
    DocSize(document, 2, 2);
    document.TableTag = Text(u"<aic:table>");
    DocCell(document, 0, 0, {Mark(1, 1)});
    DocCell(document, 0, 1, {Mark(1, 2), Mark(1, 2)});
    DocCell(document, 1, 0, {});
    DocCell(document, 1, 1, {Mark(2, 1)});
    TableObjFormat format;
    // With an old text here and a tag in the document, an empty result proves that a failure keeps
    // neither the previous content nor a half-learned one.
    format.TableBeginText = Text(u"stale");
    EXPECT_EQ(0xC000F, LearnTableObjFormat(creator, document, format, 1));
    EXPECT_TRUE(format.TableBeginText.IsEmpty());
    EXPECT_EQ(0, format.BodyLines.GetCount());
    EXPECT_EQ(0, format.ColGroups.GetCount());
}

TEST(TabObjFmtLearnerLearn, ASpanningCellOfAHeadRowAboveTheDeepestGroupWaitsForTheJoinWidth) {
    // Marked head rows of the groups of levels 1 and 2 above the body rows; the document joins the
    // first cell of each over both columns.
    const int32_t outer = MakeLineId(1, 0, 0);
    const int32_t inner = MakeLineId(2, 0, 0);
    const int32_t body = MakeLineId(3, 0, 0);
    TableObjCreator creator;
    AddColumns(creator, 2);
    // The third argument is 0 for the head rows of the two groups and 1 for the body row below.
    AddRow(creator, outer, 0);
    AddRow(creator, inner, 0);
    AddRow(creator, body, 1);
    GenCell(creator, 0, 0, {Mark(1, 1)});
    GenCell(creator, 1, 0, {Mark(2, 1)});
    GenCell(creator, 2, 0, {Mark(3, 1)});
    GenCell(creator, 2, 1, {Mark(3, 2)});
    TabObjDocData document;
    DocSize(document, 3, 2);
    // Both head cells get the same join over one more column, so the different spans expected
    // below come from the level of their groups alone.
    DocCell(document, 0, 0, {Mark(1, 1)}, 1);
    DocCell(document, 1, 0, {Mark(2, 1)}, 1);
    DocCell(document, 2, 0, {Mark(3, 1)});
    DocCell(document, 2, 1, {Mark(3, 2)});
    TableObjFormat format;
    ASSERT_EQ(0, LearnTableObjFormat(creator, document, format, 0));
    // The outer group's row lies above the deepest head group: its span becomes pending; the
    // deepest group's own row keeps its span.
    ASSERT_NE(nullptr, format.FindBodyLine(outer));
    ASSERT_NE(nullptr, format.FindBodyLine(inner));
    // The outer cell stores a marker instead of the width 1 seen in the document. Code that reads
    // ColumnSpan has to test for kSpanPending before it uses the value as a number of columns.
    EXPECT_EQ(TabObjFmtCell::kSpanPending, format.FindBodyLine(outer)->CellGroups.GetItem(0)->GetCell(0)->ColumnSpan);
    EXPECT_EQ(1, format.FindBodyLine(inner)->CellGroups.GetItem(0)->GetCell(0)->ColumnSpan);
}

} // namespace TabObjFmtLearnerLearnTest

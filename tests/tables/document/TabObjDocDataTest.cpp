/*
 * Checks how document table data stores cells and gives them back. Small helpers build marks,
 * cells whose texts and marks alternate, and the row and column formats behind the counts in the
 * dump. Cells go in through AddCell and are read back by position, by an index running over the
 * marks of a whole row, and as a text dump. After a successful AddCell the tests do not delete the
 * cell; after a failed one it is still theirs to delete.
 */
#include "tables/document/TabObjDocData.h"

#include "tables/data/PlhMarkArr.h"
#include "tables/document/TabObjDocCell.h"

#include <gtest/gtest.h>

namespace TabObjDocDataTest {

// Dumps are plain ASCII: compared as narrow text, failures print readably.
std::string Narrow(const ZTWString &text) {
    std::string out;
    // Characters from 128 up become '?', so two texts that differ only in such characters would
    // compare equal.
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += text.GetAt(i) < 128 ? char(text.GetAt(i)) : '?';
    return out;
}

PlhMark Mark(char type, char field, int32_t article = 1) {
    PlhMark mark(type, field);
    mark.artkeyi = article;
    return mark;
}

// A cell with the given marks and one text more than marks.
TabObjDocCell *CellWith(int32_t row, int32_t column, std::vector<PlhMark> marks) {
    auto *cell = new TabObjDocCell(row, column);
    // Marks a and b give the texts "t", "t", "end", read as t a t b end: a text stands before each
    // mark and one after the last.
    for (const PlhMark &mark : marks) {
        EXPECT_EQ(0, cell->Texts.Add(ZTWString(u"t")));
        EXPECT_EQ(0, cell->Placeholders.Add(mark));
    }
    EXPECT_EQ(0, cell->Texts.Add(ZTWString(u"end")));
    return cell;
}

// A failed ASSERT in here leaves only this helper; the calling test runs on with a table that is
// too small.
void Size(TabObjDocData &data, int32_t rows, int32_t columns) {
    for (int32_t i = 0; i < rows; ++i)
        ASSERT_EQ(0, data.RowFormats.Add(ZTWString(u"<aic:row num=\"%R\"/>")));
    for (int32_t j = 0; j < columns; ++j)
        ASSERT_EQ(0, data.ColumnFormats.Add(ZTWString(u"<aic:col num=\"%C\"/>")));
}

TEST(TabObjDocData, ACellWithSpansEntersEveryPositionItCovers) {
    TabObjDocData data;
    auto *cell = new TabObjDocCell(1, 4);
    // The joins count additional positions: 2 more columns and 1 more row make 3 x 2 = 6 entries
    // in Cells.
    cell->HorJoin = 2;
    cell->VerJoin = 1;
    ASSERT_EQ(0, data.AddCell(cell));
    EXPECT_EQ(6, data.Cells.GetCount());
    EXPECT_EQ(cell, data.FindCell(1, 4));
    // Starting at 7 shows that IsJoined sets both outputs to -1 even when it returns false.
    int32_t row = 7;
    int32_t column = 7;
    EXPECT_FALSE(cell->IsJoined(row, column));
    EXPECT_EQ(-1, row);
    EXPECT_EQ(-1, column);
    for (auto [r, c] : {std::pair{1, 5}, {1, 6}, {2, 4}, {2, 5}, {2, 6}}) {
        const TabObjDocCell *covered = data.FindCell(r, c);
        ASSERT_NE(nullptr, covered) << r << "," << c;
        // A covered position holds a cell object of its own, which has no marks and names (1, 4)
        // as its origin.
        EXPECT_NE(cell, covered);
        EXPECT_TRUE(covered->IsJoined(row, column));
        EXPECT_EQ(1, row);
        EXPECT_EQ(4, column);
        EXPECT_EQ(0, covered->GetPlaceholderCount());
    }
    EXPECT_EQ(nullptr, data.FindCell(0, 4));
    EXPECT_EQ(nullptr, data.FindCell(1, 7));
    EXPECT_EQ(nullptr, data.FindCell(3, 4));
}

TEST(TabObjDocData, RowPlaceholdersAreCountedAcrossTheCellsLeftToRight) {
    TabObjDocData data;
    Size(data, 2, 4);
    ASSERT_EQ(0, data.AddCell(CellWith(0, 0, {Mark('4', 'a'), Mark('4', 'b')})));
    ASSERT_EQ(0, data.AddCell(CellWith(0, 1, {})));
    // Column 2 has no cell at all.
    ASSERT_EQ(0, data.AddCell(CellWith(0, 3, {Mark('4', 'c'), Mark('4', 'd')})));
    ASSERT_EQ(0, data.AddCell(CellWith(1, 0, {Mark(0, 'x'), Mark('4', 'e')})));

    EXPECT_TRUE(data.RowHasPlaceholders(0));
    EXPECT_TRUE(data.RowHasPlaceholders(1));
    // Index 3 is counted as a = 0, b = 1, nothing in column 1, the gap at column 2 skipped, c = 2,
    // d = 3. So d, the second mark of cell (0, 3), is replaced.
    data.SetRowPlaceholder(0, 3, Mark('9', 'z'));
    EXPECT_EQ(Mark('9', 'z'), data.FindCell(0, 3)->GetPlaceholder(1));
    EXPECT_EQ(Mark('4', 'c'), data.FindCell(0, 3)->GetPlaceholder(0));
    EXPECT_EQ(Mark('4', 'b'), data.FindCell(0, 0)->GetPlaceholder(1));
    // An index past the row's marks changes nothing.
    data.SetRowPlaceholder(0, 4, Mark('8', 'q'));

    PlhMarkArr marks;
    ASSERT_EQ(0, data.CollectRowPlaceholders(0, marks));
    ASSERT_EQ(4, marks.GetCount());
    EXPECT_EQ('a', marks[0].plhfield);
    EXPECT_EQ('b', marks[1].plhfield);
    EXPECT_EQ('c', marks[2].plhfield);
    EXPECT_EQ('z', marks[3].plhfield);
    // A mark without placeholder type is left out.
    ASSERT_EQ(0, data.CollectRowPlaceholders(1, marks));
    // The array still held the four marks of row 0; a count of 1 shows that collecting replaces
    // the old content.
    ASSERT_EQ(1, marks.GetCount());
    EXPECT_EQ('e', marks[0].plhfield);

    TabObjDocData empty;
    Size(empty, 1, 2);
    ASSERT_EQ(0, empty.AddCell(CellWith(0, 0, {})));
    EXPECT_FALSE(empty.RowHasPlaceholders(0));
}

TEST(TabObjDocData, TheDumpShowsCountsTextsAndEveryPosition) {
    TabObjDocData data;
    Size(data, 2, 2);
    data.HeadRowCount = 1;
    data.TableTag = ZTWString(u"<aic:table cols=\"%C\">");
    TabObjDocCell *cell = CellWith(0, 0, {Mark('4', 'n')});
    // The join makes (0, 1) a covered position, dumped as joined, while row 1 gets no cells and is
    // dumped as missing.
    cell->HorJoin = 1;
    cell->CellTag = ZTWString(u"<aic:td>");
    cell->EndTag = ZTWString(u"</aic:td>");
    ASSERT_EQ(0, data.AddCell(cell));
    const ZTWString expected(u"TabObjDocData:\n"
                             u"Rows: 2 Columns: 2 Headlines: 1 Footlines: 0\n"
                             u"TableTag: <aic:table cols=\"%C\">\n"
                             u"RowFmt 0: <aic:row num=\"%R\"/>\n"
                             u"RowFmt 1: <aic:row num=\"%R\"/>\n"
                             u"ColFmt 0: <aic:col num=\"%C\"/>\n"
                             u"ColFmt 1: <aic:col num=\"%C\"/>\n"
                             u"Cell 0, 0\n"
                             u"HorJoin: 1 VerJoin: 0\n"
                             u"CellTag: <aic:td>\n"
                             u"String 0: t\n"
                             u"Placeholder: 4n\n"
                             u"String 1: end\n"
                             u"EndTag: </aic:td>\n"
                             u"Cell 0, 1: <joined>\n"
                             u"Cell 1, 0: <missing>\n"
                             u"Cell 1, 1: <missing>");
    EXPECT_EQ(Narrow(expected), Narrow(data.Dump()));

    data.Clear();
    EXPECT_EQ(0, data.Cells.GetCount());
    EXPECT_EQ(nullptr, data.FindCell(0, 0));
    // Clear also drops the formats, the head row count and the table tag, but the TableTag label
    // is still printed.
    EXPECT_EQ("TabObjDocData:\nRows: 0 Columns: 0 Headlines: 0 Footlines: 0\nTableTag: ", Narrow(data.Dump()));
}

TEST(TabObjDocData, ACellThatCannotBeEnteredStaysTheCallers) {
    TabObjDocData data;
    data.Cells.SetUnique(1);
    ASSERT_EQ(0, data.AddCell(new TabObjDocCell(0, 3)));
    // Row 0 is taken: the covered position (0, 1) of the new cell cannot go in.
    auto *cell = new TabObjDocCell(0, 0);
    cell->HorJoin = 1;
    EXPECT_NE(0, data.AddCell(cell));
    // The failed call leaves no part of the new cell behind: the one entry is still (0, 3).
    // Nothing in the table points to the new cell, so deleting it here is the caller's task.
    EXPECT_EQ(nullptr, data.FindCell(0, 0));
    EXPECT_EQ(1, data.Cells.GetCount());
    delete cell;
}

} // namespace TabObjDocDataTest

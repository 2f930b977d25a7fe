#include "tables/document/TabObjFmtLearner.h"

#include "tables/data/PlhMarkArr.h"
#include "tests/tables/document/TableObjectFixture.h"

#include <gtest/gtest.h>

namespace TabObjFmtLearnerTest {

using namespace tableobjectfixture;

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

TEST(TabObjFmtLearner, ADocumentTableMatchesTheGeneratedOneRowByRow) {
    enum Edit { None, NoMarks, ExtraEmptyRow, OtherMark, MissingRow };
    struct Case {
        const char *name;
        Edit edit;
        int32_t strict;
        bool matches;
    };
    const Case cases[] = {
        {"equal, strict", None, 1, true},
        {"equal", None, 0, true},
        {"without any mark", NoMarks, 0, false},
        {"an empty row in the body, strict", ExtraEmptyRow, 1, false},
        {"an empty row in the body", ExtraEmptyRow, 0, true},
        {"another record in a row", OtherMark, 0, false},
        {"a row less", MissingRow, 0, false},
    };
    for (const Case &c : cases) {
        TableObjCreator creator;
        SimpleTable(creator, {1, 2, 3});
        TabObjDocData document;
        switch (c.edit) {
        case NoMarks:
            DocSize(document, 4, 2);
            for (int32_t r = 0; r < 4; ++r)
                DocCell(document, r, 0, {});
            break;
        case ExtraEmptyRow:
            DocSize(document, 5, 2);
            DocCell(document, 1, 0, {Mark(1, 1)});
            DocCell(document, 1, 1, {Mark(1, 2)});
            DocCell(document, 2, 0, {});
            for (int32_t r = 3; r < 5; ++r) {
                DocCell(document, r, 0, {Mark(r - 1, 1)});
                DocCell(document, r, 1, {Mark(r - 1, 2)});
            }
            break;
        case MissingRow:
            DocSize(document, 3, 2);
            for (int32_t r = 1; r < 3; ++r) {
                DocCell(document, r, 0, {Mark(r, 1)});
                DocCell(document, r, 1, {Mark(r, 2)});
            }
            break;
        default:
            DocSize(document, 4, 2);
            DocFrom(creator, document);
            if (c.edit == OtherMark)
                document.FindCell(2, 1)->SetPlaceholder(0, Mark(9, 2));
            break;
        }
        EXPECT_EQ(c.matches, TableMatchesDocTable(creator, document, c.strict, 0)) << c.name;
    }
}

TEST(TabObjFmtLearner, MarksSplitOverOtherCellsMatchWhenTheirGeneratedCellsShareAGroup) {
    struct Case {
        int32_t secondKey;
        bool matches;
    };
    for (const Case &c : {Case{0, true}, Case{1, false}}) {
        TableObjCreator creator;
        AddColumns(creator, 3);
        AddRow(creator, kBody, 1);
        GenCell(creator, 0, 0, {Mark(1, 1)});
        GenCell(creator, 0, 1, {Mark(1, 2)}, c.secondKey);
        GenCell(creator, 0, 2, {Mark(1, 3)}, c.secondKey);
        // The document shows the first two marks in one cell.
        TabObjDocData document;
        DocSize(document, 1, 2);
        DocCell(document, 0, 0, {Mark(1, 1), Mark(1, 2)});
        DocCell(document, 0, 1, {Mark(1, 3)});
        TabObjFmtLearner learner(creator, document, nullptr);
        learner.LocateBodyRows();
        EXPECT_EQ(c.matches, learner.RowsMatch(0, 0)) << c.secondKey;
    }
}

TEST(TabObjFmtLearner, AVerticalJoinMayReachAsFarAsTheRowsGroup) {
    // Rows: a group row with two body rows under it, a group row with one body row. Group rows
    // show their mark in column 0, body rows in column 1.
    TableObjCreator creator;
    AddColumns(creator, 2);
    const int32_t rows[][2] = {{kGroup, 1}, {kBody, 0}, {kBody, 0}, {kGroup, 1}, {kBody, 0}};
    for (const auto &row : rows)
        AddRow(creator, row[0], 1, row[1]);
    for (int32_t r = 0; r < 5; ++r)
        GenCell(creator, r, rows[r][1] ? 0 : 1, {Mark(r + 1, 1)});
    struct Case {
        int32_t row;
        int32_t verJoin;
        bool matches;
    };
    const Case cases[] = {{0, 2, true}, {0, 3, false}, {3, 1, true}, {3, 2, false}, {1, 0, true}, {1, 1, false}};
    for (const Case &c : cases) {
        // The joined cell covers its column in the rows below it.
        const int32_t joined = rows[c.row][1] ? 0 : 1;
        TabObjDocData document;
        DocSize(document, 5, 2);
        DocCell(document, c.row, joined, {Mark(c.row + 1, 1)}, 0, c.verJoin);
        for (int32_t r = 0; r < 5; ++r) {
            const int32_t column = rows[r][1] ? 0 : 1;
            for (int32_t k = 0; k < 2; ++k) {
                const bool covered = k == joined && r >= c.row && r <= c.row + c.verJoin;
                if (!covered)
                    DocCell(document, r, k,
                            k == column ? std::vector<PlhMark>{Mark(r + 1, 1)} : std::vector<PlhMark>{});
            }
        }
        TabObjFmtLearner learner(creator, document, nullptr);
        learner.LocateBodyRows();
        EXPECT_EQ(c.matches, learner.RowsMatch(c.row, c.row)) << c.row << " " << c.verJoin;
    }
}

TEST(TabObjFmtLearner, TheGroupSpanRunsToTheNextRowOfTheSameGroup) {
    TableObjCreator creator;
    AddColumns(creator, 1);
    const int32_t rows[][2] = {{kGroup, 1}, {kBody, 0}, {kBody, 0}, {kGroup, 1}, {kBody, 0}};
    for (const auto &row : rows)
        AddRow(creator, row[0], 1, row[1]);
    for (int32_t r = 0; r < 5; ++r)
        GenCell(creator, r, 0, {Mark(r + 1, 1)});
    TabObjDocData document;
    DocSize(document, 6, 1);
    for (int32_t r = 0; r < 6; ++r)
        DocCell(document, r, 0, {Mark(r + 1, 1)});
    TabObjFmtLearner learner(creator, document, nullptr);
    learner.LocateBodyRows();
    EXPECT_EQ(2, learner.GroupSpan(0, -1));
    EXPECT_EQ(0, learner.GroupSpan(1, -1));
    // The last group reaches the end of the table, which runs one row longer in the document.
    EXPECT_EQ(2, learner.GroupSpan(3, -1));
    // Asked for a body line id, the group row spans nothing.
    EXPECT_EQ(0, learner.GroupSpan(0, kBody));
}

TEST(TabObjFmtLearner, RowsWithoutMarksBetweenMatchedRowsArePairedOneToOne) {
    // Generated: head 0, A at 1, empty 2 and 3, B at 4, a foot row 5.
    TableObjCreator creator;
    AddColumns(creator, 1);
    AddRow(creator, -1, 0);
    for (int32_t r = 1; r < 5; ++r)
        AddRow(creator, kBody, 1);
    AddRow(creator, -1, 0);
    GenCell(creator, 1, 0, {Mark(1, 1)});
    GenCell(creator, 4, 0, {Mark(4, 1)});
    struct Case {
        const char *name;
        int32_t unknownAt;
        std::vector<int32_t> map;
    };
    const Case cases[] = {
        // Titles 0 to 2, A at 3, rows 4 and 5 empty, B at 6, a foot row 7.
        {"gaps of the same length", -1, {-1, -1, 0, 1, 2, 3, 4, 5}},
        // A marked row that matches nothing stops the filling until B matches.
        {"a row of unknown marks", 4, {-1, -1, 0, 1, -1, -1, 4, 5}},
    };
    for (const Case &c : cases) {
        TabObjDocData document;
        DocSize(document, 8, 1);
        DocCell(document, 3, 0, {Mark(1, 1)});
        DocCell(document, 6, 0, {Mark(4, 1)});
        if (c.unknownAt >= 0)
            DocCell(document, c.unknownAt, 0, {Mark(9, 1)});
        TabObjFmtLearner learner(creator, document, nullptr);
        learner.LocateBodyRows();
        ASSERT_EQ(0, learner.MapRowsByMatching());
        EXPECT_EQ(c.map, Keys(learner.RowMap)) << c.name;
    }
    // By offset every row moves by the difference of the first body rows.
    TabObjDocData document;
    DocSize(document, 8, 1);
    DocCell(document, 3, 0, {Mark(1, 1)});
    DocCell(document, 6, 0, {Mark(4, 1)});
    TabObjFmtLearner learner(creator, document, nullptr);
    learner.LocateBodyRows();
    ASSERT_EQ(0, learner.MapRowsByOffset());
    EXPECT_EQ((std::vector<int32_t>{-1, -1, 0, 1, 2, 3, 4, 5}), Keys(learner.RowMap));
}

TEST(TabObjFmtLearner, ColumnsMapToTheDocumentColumnsShowingTheirMarks) {
    // Generated: four columns, marks in columns 0 and 2; the document shows them in 0 and 3 of 5.
    TableObjCreator creator;
    AddColumns(creator, 4);
    AddRow(creator, kBody, 1);
    GenCell(creator, 0, 0, {Mark(1, 1)});
    GenCell(creator, 0, 1, {});
    GenCell(creator, 0, 2, {Mark(1, 2)});
    GenCell(creator, 0, 3, {});
    TabObjDocData document;
    DocSize(document, 1, 5);
    DocCell(document, 0, 0, {Mark(1, 1)});
    DocCell(document, 0, 3, {Mark(1, 2)});
    TabObjFmtLearner learner(creator, document, nullptr);
    learner.LocateBodyRows();
    ASSERT_EQ(0, learner.MapRowsByMatching());
    ASSERT_EQ(0, learner.MapColumns());
    // Unmatched columns take the next document columns, short of the next matched one.
    EXPECT_EQ((std::vector<int32_t>{0, 1, 3, 4, 5}), Keys(learner.ColumnMap));
}

TEST(TabObjFmtLearner, OneGeneratedColumnForTwoDocumentColumnsDoesNotMatch) {
    // Both rows show record values of generated column 0, in document columns 0 and 1.
    TableObjCreator creator;
    AddColumns(creator, 2);
    for (int32_t r = 0; r < 2; ++r) {
        AddRow(creator, kBody, 1);
        GenCell(creator, r, 0, {Mark(r + 1, 1), Mark(r + 1, 2)});
        GenCell(creator, r, 1, {Mark(r + 1, 2)});
    }
    TabObjDocData document;
    DocSize(document, 2, 2);
    DocCell(document, 0, 0, {Mark(1, 1)});
    DocCell(document, 0, 1, {Mark(1, 2), Mark(1, 2)});
    DocCell(document, 1, 0, {});
    DocCell(document, 1, 1, {Mark(2, 1)});
    TabObjFmtLearner learner(creator, document, nullptr);
    learner.LocateBodyRows();
    ASSERT_EQ(0, learner.MapRowsByOffset());
    EXPECT_EQ(0xC000F, learner.MapColumns());
    EXPECT_EQ(0, learner.ColumnMap.GetCount());

    // Within one row, a second document column showing a mark of a used column finds the next one.
    TabObjDocData single;
    DocSize(single, 1, 2);
    DocCell(single, 0, 0, {Mark(1, 2)});
    DocCell(single, 0, 1, {Mark(1, 2)});
    TabObjFmtLearner one(creator, single, nullptr);
    one.LocateBodyRows();
    ASSERT_EQ(0, one.MapRowsByOffset());
    ASSERT_EQ(0, one.MapColumns());
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), Keys(one.ColumnMap));
}

TEST(TabObjFmtLearner, RemarkingPrefersTheRowAtTheSameIndex) {
    // Generated rows 0 to 2 show records 1 to 3; record 7 is an alternative of all of them.
    TableObjCreator creator;
    AddColumns(creator, 1);
    for (int32_t r = 0; r < 3; ++r) {
        AddRow(creator, kBody, 1);
        TabObjCreaCell *cell = GenCell(creator, r, 0, {Mark(r + 1, 1)});
        auto *alternatives = new PlhMarkArr;
        ASSERT_EQ(0, alternatives->Add(Mark(7, 1)));
        cell->Alternatives.SetSize(0);
        ASSERT_EQ(0, cell->Alternatives.Append(alternatives));
    }
    TabObjDocData document;
    DocSize(document, 3, 1);
    DocCell(document, 0, 0, {Mark(1, 1)});
    // A placeholder without type stands before the mark and is not counted.
    DocCell(document, 1, 0, {PlhMark(), Mark(7, 1)});
    DocCell(document, 2, 0, {Mark(3, 1)});
    ASSERT_EQ(0, RemarkDocTable(creator, document));
    EXPECT_EQ(Mark(1, 1), document.FindCell(0, 0)->GetPlaceholder(0));
    EXPECT_EQ(0, document.FindCell(1, 0)->GetPlaceholder(0).plhtype);
    EXPECT_EQ(Mark(2, 1), document.FindCell(1, 0)->GetPlaceholder(1));
    EXPECT_EQ(Mark(3, 1), document.FindCell(2, 0)->GetPlaceholder(0));
    // Re-marking again changes nothing, and the table now matches.
    ASSERT_EQ(0, RemarkDocTable(creator, document));
    EXPECT_EQ(Mark(2, 1), document.FindCell(1, 0)->GetPlaceholder(1));
    EXPECT_FALSE(TableMatchesDocTable(creator, document, 1, 0));
    document.FindCell(1, 0)->Placeholders.RemoveAt(0);
    EXPECT_TRUE(TableMatchesDocTable(creator, document, 1, 0));
}

TEST(TabObjFmtLearner, TheUpdateCheckRemarksBeforeComparing) {
    TableObjCreator creator;
    AddColumns(creator, 1);
    AddRow(creator, kBody, 1);
    TabObjCreaCell *cell = GenCell(creator, 0, 0, {Mark(1, 1)});
    auto *alternatives = new PlhMarkArr;
    ASSERT_EQ(0, alternatives->Add(Mark(7, 1)));
    cell->Alternatives.SetSize(0);
    ASSERT_EQ(0, cell->Alternatives.Append(alternatives));
    TabObjDocData document;
    DocSize(document, 1, 1);
    DocCell(document, 0, 0, {Mark(7, 1)});
    EXPECT_FALSE(TableMatchesDocTable(creator, document, 0, 0));
    EXPECT_TRUE(TableMatchesDocTable(creator, document, 0, 1));
    EXPECT_EQ(Mark(1, 1), document.FindCell(0, 0)->GetPlaceholder(0));
}

} // namespace TabObjFmtLearnerTest

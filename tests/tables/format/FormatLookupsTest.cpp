#include "tables/format/TabObjFmtScores.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/TableObjFormat.h"
#include "tables/format/TableTokens.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace FormatLookupsTest {

std::u16string Str(const ZTWString &text) {
    return std::u16string(text.GetText(), text.GetLength());
}

using Entries = std::vector<std::pair<int32_t, std::u16string>>;

Entries Variants(const LBArray2 &texts) {
    Entries out;
    for (int32_t i = 0; i < texts.GetCount(); ++i)
        out.emplace_back(texts.GetKeyAt(i), Str(*texts.GetTextAt(i)));
    return out;
}

void Fill(LBArray2 &texts, const Entries &entries) {
    texts.Clear();
    for (const auto &[key, text] : entries)
        ASSERT_EQ(AddVariantText(texts, key, ZTWString(text.c_str())), 0);
}

TabObjFmtCellGroup *Group(int32_t key, int32_t previous, int32_t next) {
    auto *group = new TabObjFmtCellGroup;
    group->Key = key;
    group->PreviousKey = previous;
    group->NextKey = next;
    return group;
}

TEST(FormatLookups, GroupContextScoresByKeyAndNeighbours) {
    struct Case {
        int32_t g, gp, gn, k, kp, kn, score;
    };
    const std::vector<Case> cases = {
        {7, -3, 9, 7, 4, 9, 3}, // sentinel mismatch before, next equal
        {7, -3, 9, 7, 4, 8, 2}, // both differ, one sentinel
        {7, 4, 8, 7, 4, 8, 6},  // exact
        {7, 4, -1, 7, 5, 8, 2}, // plain mismatch before, row end after
        {7, 4, 8, 7, 5, 9, 3},  // neighbours differ without sentinels
        {7, 4, 8, 6, 4, 8, 0},  // another key never matches
        {7, -3, -1, 7, -3, -1, 6}, {7, -2, -2, 7, -3, -1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.g << "," << c.gp << "," << c.gn << " asked " << c.k << "," << c.kp << ","
                                        << c.kn);
        EXPECT_EQ(GroupContextScore(c.g, c.gp, c.gn, c.k, c.kp, c.kn), c.score);
        TabObjFmtColGroup colGroup;
        colGroup.Key = c.g;
        colGroup.PreviousKey = c.gp;
        colGroup.NextKey = c.gn;
        EXPECT_EQ(colGroup.ContextScore(c.k, c.kp, c.kn), c.score);
    }
}

TEST(FormatLookups, BestGroupsKeepTheFirstOfTheHighestScore) {
    TabObjFmtLine line;
    for (TabObjFmtCellGroup *g : {Group(5, 1, 2), Group(7, 4, 3), Group(7, 9, 9), Group(7, 4, 8), Group(7, 4, 8)})
        ASSERT_EQ(line.CellGroups.Append(g), 0);
    // (7,4,3) and (7,9,9) score 4 and 3; the later exact pair scores 6 and the first of it wins.
    EXPECT_EQ(line.BestCellGroup(7, 4, 8), line.CellGroups.GetItem(3));
    EXPECT_EQ(line.FindCellGroup(7, 4, 8), line.CellGroups.GetItem(3));
    // (7,4,3) and (7,4,8) both score 5 for (7,4,0): the first stored wins.
    EXPECT_EQ(line.BestCellGroup(7, 4, 0), line.CellGroups.GetItem(1));
    EXPECT_EQ(line.FindCellGroup(7, 4, 0), nullptr);
    EXPECT_EQ(line.BestCellGroup(6, 4, 8), nullptr);

    TableObjFormat format;
    for (auto [k, p, n] : {std::tuple{3, -3, 4}, {4, 3, -1}, {4, -2, -1}}) {
        auto *group = new TabObjFmtColGroup;
        group->Key = k;
        group->PreviousKey = p;
        group->NextKey = n;
        ASSERT_EQ(format.ColGroups.Append(group), 0);
    }
    EXPECT_EQ(format.BestColGroup(4, -2, -1), format.ColGroups.GetItem(2));
    EXPECT_EQ(format.BestColGroup(4, 9, -1), format.ColGroups.GetItem(1));
    EXPECT_EQ(format.FindColGroup(3, -3, 4), format.ColGroups.GetItem(0));
    EXPECT_EQ(format.FindColGroup(3, -3, 5), nullptr);
    EXPECT_EQ(format.BestColGroup(8, -3, -1), nullptr);
}

TEST(FormatLookups, LineGridsAndListSeparatorsScoreTheirIds) {
    TableObjFormat format;
    for (auto [above, below, text] : {std::tuple{1, 2, u"a"}, {1, -1, u"b"}, {5, 2, u"c"}}) {
        TabObjFmtLineGrid grid;
        grid.LineIdAbove = above;
        grid.LineIdBelow = below;
        grid.BoundaryText = text;
        ASSERT_EQ(format.LineGrids.Add(grid), 0);
    }
    struct Case {
        int32_t above, below;
        const char16_t *best; // null: none
    };
    for (const Case &c : std::vector<Case>{{1, 2, u"a"},  // 3, then 2 and 1
                                           {1, -1, u"b"}, // +3 for the table end below
                                           {9, -1, u"b"}, // the end alone
                                           {5, 7, u"c"},  // above alone
                                           {9, 2, u"a"},  // below alone: first of two
                                           {9, 9, nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.above << "/" << c.below);
        const TabObjFmtLineGrid *grid = format.BestLineGrid(c.above, c.below);
        if (!c.best) {
            EXPECT_EQ(grid, nullptr);
            continue;
        }
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Str(grid->BoundaryText), c.best);
    }
    EXPECT_TRUE(format.HasLineGrid(5, 2));
    EXPECT_FALSE(format.HasLineGrid(2, 5));

    TabObjFmtCell cell;
    for (auto [field, line, text] :
         {std::tuple{3, 9, u"line only"}, {4, 1, u"field only"}, {4, 9, u"first"}, {4, 9, u"second"}}) {
        TabObjFmtListSep sep;
        sep.FieldId = field;
        sep.LineId = line;
        sep.SeparatorText = text;
        ASSERT_EQ(cell.ListSeps.Add(sep), 0);
    }
    EXPECT_EQ(cell.ListSeps.GetAt(0).MatchScore(4, 9), 3);
    EXPECT_EQ(cell.ListSeps.GetAt(1).MatchScore(4, 9), 4);
    EXPECT_EQ(cell.ListSeps.GetAt(2).MatchScore(4, 9), 7);
    EXPECT_EQ(cell.ListSeps.GetAt(0).MatchScore(5, 5), 0);
    EXPECT_EQ(Str(cell.BestListSep(4, 9)->SeparatorText), u"first");
    EXPECT_EQ(Str(cell.BestListSep(4, 2)->SeparatorText), u"field only");
    EXPECT_EQ(Str(cell.BestListSep(8, 9)->SeparatorText), u"line only");
    EXPECT_EQ(cell.BestListSep(8, 8), nullptr);
    EXPECT_EQ(cell.FindListSep(4, 9), &cell.ListSeps.GetAt(2));
    EXPECT_EQ(cell.FindListSep(3, 1), nullptr);
}

TEST(FormatLookups, CellGroupsMeasureTheirWidthAndCompareTheirFieldIds) {
    TabObjFmtCellGroup group;
    for (int32_t span : {2, 0, -1}) {
        auto *cell = new TabObjFmtCell;
        cell->ColumnSpan = span;
        ASSERT_EQ(group.Cells.Append(cell), 0);
    }
    EXPECT_EQ(group.GetWidth(), 5);
    EXPECT_TRUE(group.HasJoinedCell());
    EXPECT_FALSE(group.HasMultiFieldCell());
    ASSERT_EQ(group.GetCell(0)->FieldIds.Add(TableFieldId(10, 1, 1)), 0);
    ASSERT_EQ(group.GetCell(2)->FieldIds.Add(TableFieldId(11, 1, 2)), 0);
    ASSERT_EQ(group.GetCell(2)->FieldIds.Add(TableFieldId(12, 1, 2)), 0);
    EXPECT_TRUE(group.HasMultiFieldCell());

    TabFieldIdArr ids;
    ASSERT_EQ(ids.Add(TableFieldId(99, 99, 99)), 0);
    ASSERT_EQ(group.CollectFieldIds(ids), 0);
    ASSERT_EQ(ids.GetCount(), 3);
    EXPECT_EQ(ids.GetAt(0).FieldId, 10);
    EXPECT_EQ(ids.GetAt(2).FieldId, 12);
    EXPECT_EQ(ids.GetAt(0).MatchScore(TableFieldId(10, 1, 1)), 9);
    EXPECT_EQ(FieldIdScore(TableFieldId(10, 2, 1), TableFieldId(10, 1, 1)), 6);
    EXPECT_EQ(FieldIdScore(TableFieldId(10, 2, 1), TableFieldId(11, 1, 1)), 2);

    // Any common component per position is enough; counts must agree.
    TabFieldIdArr asked;
    for (const TableFieldId &id : {TableFieldId(10, 5, 5), TableFieldId(7, 1, 9), TableFieldId(7, 7, 2)})
        ASSERT_EQ(asked.Add(id), 0);
    EXPECT_TRUE(group.FieldIdsMatch(asked));
    asked.SetAt(1, TableFieldId(7, 7, 7));
    EXPECT_FALSE(group.FieldIdsMatch(asked));
    asked.RemoveAt(1);
    EXPECT_FALSE(group.FieldIdsMatch(asked));

    TableObjFormat format;
    auto *line = new TabObjFmtLine;
    line->LineId = 0x10003;
    ASSERT_EQ(format.BodyLines.Append(line), 0);
    EXPECT_FALSE(format.HasJoinedCell());
    auto *plain = Group(1, -3, -1);
    ASSERT_EQ(plain->Cells.Append(new TabObjFmtCell), 0);
    ASSERT_EQ(line->CellGroups.Append(plain), 0);
    EXPECT_FALSE(format.HasJoinedCell());
    EXPECT_FALSE(format.HasMultiFieldCell());
    plain->GetCell(0)->ColumnSpan = -2;
    EXPECT_TRUE(format.HasJoinedCell());
    EXPECT_EQ(format.FindBodyLine(0x10003), line);
    EXPECT_EQ(format.FindBodyLine(0x10004), nullptr);
    // Head and foot lines are not looked at.
    auto *head = new TabObjFmtLine;
    ASSERT_EQ(head->CellGroups.Append(Group(1, -3, -1)), 0);
    ASSERT_EQ(format.HeadLines.Append(head), 0);
    EXPECT_EQ(format.GetHeadLine(0), head);
    EXPECT_EQ(format.FindBodyLine(-1), nullptr);
    ASSERT_EQ(format.FootRowBoundaries.Add(u"edge"), 0);
    EXPECT_EQ(Str(format.GetFootBoundary(0)), u"edge");
    EXPECT_EQ(Str(format.GetFootBoundary(1)), u"");
}

TEST(FormatLookups, VariantTextsFallBackToTheOrdinaryTextAndNormalise) {
    LBArray2 texts;
    Fill(texts, {{0, u"plain"}});
    EXPECT_EQ(Str(GetVariantText(texts, 3)), u"plain");
    Fill(texts, {{1, u"alt"}});
    EXPECT_EQ(Str(GetVariantText(texts, 0)), u"");
    EXPECT_EQ(Str(GetVariantText(texts, 1)), u"alt");
    EXPECT_EQ(Str(GetVariantText(texts, 2)), u"");

    struct Case {
        Entries in, out;
    };
    const std::vector<Case> cases = {
        {{{1, u"A"}, {2, u"A"}}, {{0, u"A"}}},
        {{{0, u"A"}, {1, u"B"}, {3, u"A"}}, {{0, u"A"}, {1, u"B"}}},
        {{{2, u"F"}, {3, u"L"}}, {{0, u"F"}, {3, u"L"}}},
        {{{0, u"A"}, {1, u"AB"}, {2, u"a"}}, {{0, u"A"}, {1, u"AB"}, {2, u"a"}}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        Fill(texts, c.in);
        EXPECT_EQ(NormalizeVariantTexts(texts), 0);
        EXPECT_EQ(Variants(texts), c.out);
    }

    // The format normalises the row texts of body lines and the begin texts of their cells.
    TableObjFormat format;
    auto *line = new TabObjFmtLine;
    Fill(line->RowTexts, {{1, u"r"}, {2, u"r"}});
    auto *group = Group(1, -3, -1);
    auto *cell = new TabObjFmtCell;
    Fill(cell->CellBeginTexts, {{0, u"c"}, {1, u"c"}});
    ASSERT_EQ(group->Cells.Append(cell), 0);
    ASSERT_EQ(line->CellGroups.Append(group), 0);
    ASSERT_EQ(format.BodyLines.Append(line), 0);
    EXPECT_EQ(format.NormalizeTexts(), 0);
    EXPECT_EQ(Variants(line->RowTexts), (Entries{{0, u"r"}}));
    EXPECT_EQ(Variants(cell->CellBeginTexts), (Entries{{0, u"c"}}));
    EXPECT_EQ(Str(line->GetRowText(2)), u"r");
    EXPECT_EQ(Str(cell->GetCellTag(1)), u"c");
}

TEST(FormatLookups, RowsOfARunAlternateBetweenTheFirstAndTheLastRow) {
    struct Case {
        std::vector<bool> continues;
        std::vector<int32_t> keys;
    };
    const std::vector<Case> cases = {
        {{false, true, true, true, true, true, true, true}, {2, 0, 1, 0, 1, 0, 1, 3}},
        // A row that breaks the run starts counting again.
        {{false, true, true, false, true, true, true}, {2, 0, 1, 0, 0, 1, 3}},
        {{false}, {2}},
        {{false, false}, {2, 3}},
    };
    for (const Case &c : cases) {
        std::vector<int32_t> keys;
        int32_t run = 42;
        const int32_t n = static_cast<int32_t>(c.continues.size());
        for (int32_t row = 0; row < n; ++row)
            keys.push_back(NextRowVariantKey(row, n, c.continues[row], run));
        EXPECT_EQ(keys, c.keys);
    }
}

TEST(FormatLookups, TokensAreReplacedAtTheirFirstOccurrenceWhenTheyHaveAValue) {
    struct Case {
        const char16_t *text;
        int32_t row, column, h, v, index;
        const char16_t *expected;
    };
    const std::vector<Case> cases = {
        {u"<td r=%R c=%C h=%H v=%V i=%I/>", 2, 3, 1, 4, 5, u"<td r=2 c=3 h=1 v=4 i=5/>"},
        {u"%R %R", 7, 0, 0, 0, 0, u"7 %R"},
        {u"%R %C %H %V %I", -1, -1, -1, -1, 0, u"%R %C %H %V %I"},
        {u"%R %C %H %V %I", 0, 0, 0, 0, 1, u"0 0 0 0 1"},
        {u"no tokens", 1, 1, 1, 1, 1, u"no tokens"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Str(ExpandCellTokens(c.text, c.row, c.column, c.h, c.v, c.index)), c.expected);

    EXPECT_EQ(Str(ExpandTableTokens(u"<t rows=%R body=%B cols=%C head=%T foot=%F again=%R/>", 10, 4, 2, 1)),
              u"<t rows=10 body=7 cols=4 head=2 foot=1 again=%R/>");
    EXPECT_EQ(Str(ExpandTableTokens(u"%B", 0, 0, 0, 0)), u"0");
}

} // namespace FormatLookupsTest

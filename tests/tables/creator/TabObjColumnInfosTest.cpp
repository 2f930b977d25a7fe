// Column infos and column groups from a logical row and from a created table.
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TabObjColumnInfos.h"
#include "tables/creator/TableObjCreator.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <vector>

namespace TabObjColumnInfosTest {

using memtable::MemTableData;

// Cells of field f (0: empty) with grouping key and context key.
struct Spec {
    int32_t field, key, context, body;
};

TMRow3 *Row(MemTableData &data, const std::vector<Spec> &specs) {
    auto *row = new TMRow3(0);
    for (const Spec &s : specs) {
        auto *cell = new TREle3(&data);
        cell->FieldId = s.field;
        cell->ColumnGroupKey = s.key;
        cell->DominantGroup = s.context;
        cell->BodyCell = s.body;
        cell->ColumnLineId = 100 + s.field;
        auto *records = new ZTKeyArr();
        EXPECT_EQ(records->Add(1), 0);
        EXPECT_EQ(cell->Records.AddList(records), 0);
        EXPECT_EQ(row->AddCell(cell), 0);
    }
    return row;
}

struct Info {
    int32_t key, context, body, blockEnd;
    std::vector<int32_t> fields;
    bool operator==(const Info &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Info &i) {
    out << "{" << i.key << "," << i.context << "," << i.body << "," << i.blockEnd << ",[";
    for (int32_t f : i.fields)
        out << f << " ";
    return out << "]}";
}

std::vector<Info> Infos(const TabObjCInfoArr &infos) {
    std::vector<Info> out;
    for (int32_t i = 0; i < infos.GetCount(); ++i) {
        Info info{infos[i].GroupingKey, infos[i].ContextKey, infos[i].Body, infos[i].BlockEnd, {}};
        for (int32_t k = 0; k < infos[i].FieldIds.GetCount(); ++k)
            info.fields.push_back(infos[i].FieldIds.GetAt(k));
        out.push_back(info);
    }
    return out;
}

struct Group {
    int32_t context, previous, next, key, body, columns;
    bool operator==(const Group &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Group &g) {
    return out << "{" << g.context << "," << g.previous << "," << g.next << "," << g.key << "," << g.body << ","
               << g.columns << "}";
}

std::vector<Group> Groups(const TabObjCGrpInfoArr &groups) {
    std::vector<Group> out;
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        out.push_back({groups[i].ContextKey, groups[i].PreviousKey, groups[i].NextKey, groups[i].GroupingKey,
                       groups[i].Body, groups[i].ColumnCount});
    return out;
}

TEST(TabObjColumnInfos, ARowGivesInfosPerBlockAndGroupsBetweenBlockEnds) {
    MemTableData data = memtable::SampleData();
    // Two columns of group 1 (the second empty), then three body columns of group 2.
    std::unique_ptr<TMRow3> row(Row(data, {{1, 1, 10, 0}, {0, 0, 0, 0}, {2, 2, 20, 1}, {3, 2, 20, 0}, {4, 2, 20, 1}}));
    TabObjCInfoArr infos;
    ASSERT_EQ(BuildColumnInfosFromRow(*row, 2, infos), 0);
    const std::vector<Info> block = {
        {1, 10, 0, 0, {1}}, {1, 10, 0, 0, {}}, {2, 20, 1, 0, {2}}, {2, 20, 1, 0, {3}}, {2, 20, 1, 0, {4}}};
    std::vector<Info> expected = block;
    expected.insert(expected.end(), block.begin(), block.end());
    expected[4].blockEnd = 1;
    EXPECT_EQ(Infos(infos), expected);
    EXPECT_EQ(infos[2].ColumnLineIds.GetAt(0), 102);

    TabObjCGrpInfoArr groups;
    ASSERT_EQ(BuildColumnGroups(infos, groups), 0);
    EXPECT_EQ(Groups(groups),
              (std::vector<Group>{
                  {10, -3, 20, 1, 0, 2}, {20, 10, -2, 2, 1, 3}, {10, -2, 20, 1, 0, 2}, {20, 10, -1, 2, 1, 3}}));

    // A map puts the boundaries on other table columns: builder columns 0 and 1 share column 0.
    ZTKeyArr map;
    for (int32_t c : {0, 0, 1, 2, 3, 4})
        ASSERT_EQ(map.Add(c), 0);
    TabObjCInfoArr one;
    ASSERT_EQ(BuildColumnInfosFromRow(*row, 0, one), 0);
    ASSERT_EQ(BuildColumnGroups(one, groups, &map), 0);
    EXPECT_EQ(Groups(groups), (std::vector<Group>{{10, -3, 20, 1, 0, 1}, {20, 10, -1, 2, 1, 3}}));
}

TEST(TabObjColumnInfos, ACreatedTableGivesTheGroupsOfItsSampleRow) {
    MemTableData data = memtable::SampleData();
    for (int32_t blocks : {1, 2}) {
        SCOPED_TRACE(blocks);
        _TMRowArr3 table;
        for (int32_t r = 0; r < 4; ++r)
            ASSERT_EQ(table.AddRow(Row(data, {{1, 1, 10, 0}, {2, 2, 20, 1}, {3, 2, 20, 1}})), 0);
        TableObjCreator creator;
        ASSERT_EQ(creator.Create(&table, nullptr, nullptr, blocks, 0, false), 0);
        ASSERT_EQ(creator.GetColumnCount(), 3 * blocks);
        TabObjCInfoArr infos;
        ASSERT_EQ(BuildColumnInfosFromTable(creator, 0, infos), 0);
        ASSERT_EQ(infos.GetCount(), 3 * blocks);
        EXPECT_EQ(infos[1].FieldIds.GetAt(0), 2);
        EXPECT_EQ(infos[1].ColumnLineIds.GetAt(0), 102);
        // The first block ends after its last column.
        EXPECT_EQ(infos[2].BlockEnd, blocks > 1 ? 1 : 0);
        TabObjCGrpInfoArr groups;
        ASSERT_EQ(BuildColumnGroups(infos, groups), 0);
        EXPECT_EQ(Groups(groups), Groups(*creator.ColumnGroups));
    }
}

// A cell that does not count takes over the keys of the column before it, but not its block end:
// the block ends once, after its own last column, and no one-column block follows.
TEST(TabObjColumnInfos, AnUncountedCellAfterABlockEndStartsNoBlockOfItsOwn) {
    MemTableData data = memtable::SampleData();
    _TMRowArr3 table;
    for (int32_t r = 0; r < 4; ++r)
        ASSERT_EQ(table.AddRow(Row(data, {{1, 1, 10, 0}, {2, 2, 20, 1}, {3, 2, 20, 1}})), 0);
    TableObjCreator creator;
    ASSERT_EQ(creator.Create(&table, nullptr, nullptr, 2, 0, false), 0);
    ASSERT_EQ(creator.GetColumnCount(), 6);
    TabObjCreaCell *end = creator.FindCell(0, 2);
    TabObjCreaCell *after = creator.FindCell(0, 3);
    ASSERT_NE(end, nullptr);
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(end->BlockEnd, 1);
    // The second block's first cell holds neither a placeholder nor a text made without data.
    after->Placeholders.SetSize(0);
    after->FieldIds.SetSize(0);
    after->DataFlag = 1;
    TabObjCInfoArr infos;
    ASSERT_EQ(BuildColumnInfosFromTable(creator, 0, infos), 0);
    std::vector<int32_t> ends;
    for (int32_t i = 0; i < infos.GetCount(); ++i)
        ends.push_back(infos[i].BlockEnd);
    EXPECT_EQ(ends, (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
    TabObjCGrpInfoArr groups;
    ASSERT_EQ(BuildColumnGroups(infos, groups), 0);
    // The uncounted column joins the group of the columns after it.
    EXPECT_EQ(Groups(groups),
              (std::vector<Group>{{10, -3, 20, 1, 0, 1}, {20, 10, -2, 2, 1, 2}, {20, -2, -1, 2, 1, 3}}));
}

} // namespace TabObjColumnInfosTest

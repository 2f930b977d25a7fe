/*
 * Checks the rows, columns and sub tables that a TableBuilder3 lays out over a small in-memory
 * data set. The Layout fixture binds the data, sets the grouping criteria level by level from 0,
 * then sets the body fields and builds; the tests read the result back through the root table. The
 * free helpers turn its arrays into plain vectors, so one comparison covers a whole list and a
 * failure prints it. The last two tests work without the fixture, on cursors and records by
 * themselves and on builders they bind directly.
 */
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TBTableData3.h"
#include "tables/data/TableErrors.h"
#include "tables/matrix/LineId.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TableLayoutTest {

using memtable::MemTableData;

// Flags for the criteria below, combined with |. A criterion without V is horizontal: it groups
// columns, not rows.
constexpr uint32_t V = _FieldEntry3::Vertical;
constexpr uint32_t E = _FieldEntry3::ExtraRows;
constexpr uint32_t Show = _FieldEntry3::Show;

// Uses EXPECT because gtest's ASSERT macros work only in functions that return void. A failed Add
// is reported, but the list is still returned.
ZTKeyArr Keys(std::initializer_list<int32_t> ids) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        EXPECT_EQ(keys.Add(id), 0);
    return keys;
}

// In the ids expected here, level 0 is the body and criterion i has level i + 1, while index
// counts fields from 1. So Id(1, 2, 1) is the second field of criterion 0, and the final 1 goes
// with a vertical criterion.
int32_t Id(int32_t level, int32_t index, int32_t flag) {
    return MakeLineId(level, index, flag);
}

// A row or column as the tests compare it: band, group row level, line ids, body flag and the
// shown group keys per criterion.
struct Info {
    // groupLevel is the criterion's level on a group row and -1 on other rows; body is 0 on header
    // rows and group rows.
    int32_t band, groupLevel, first, last, body;
    // A key of 0 means that the row does not show a group of that criterion.
    std::vector<int32_t> keys;
    bool operator==(const Info &) const = default;
};

// gtest finds this operator by argument-dependent lookup, so it must stay in Info's namespace.
// std::dec has to follow the line ids because the number base stays set on the stream.
std::ostream &operator<<(std::ostream &out, const Info &i) {
    out << "{" << i.band << "," << i.groupLevel << "," << std::hex << i.first << "," << i.last << std::dec << ","
        << i.body << ",[";
    for (int32_t k : i.keys)
        out << k << " ";
    return out << "]}";
}

// Copies the values out, so a result no longer depends on the table once it is rebuilt.
std::vector<Info> Infos(const _TBDInfoArr3 &list) {
    std::vector<Info> out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const TBDInfo3 &d = list[i];
        Info info{d.Band, d.GroupRowLevel, d.FirstLineId, d.LastLineId, d.Body, {}};
        for (int32_t k = 0; k < d.Refs.GetCount(); ++k)
            info.keys.push_back(d.Refs[k].Key);
        out.push_back(info);
    }
    return out;
}

std::vector<int32_t> ColumnFields(const TableBuilder3 &b) {
    std::vector<int32_t> out;
    for (int32_t k = 0; k < b.GetColumnFieldCount(); ++k)
        out.push_back(b.GetColumnFieldId(k));
    return out;
}

std::vector<int32_t> ColumnKeys(const _TBTableData3 &t) {
    std::vector<int32_t> out;
    for (int32_t k = 0; k < t.Columns.GetCount(); ++k)
        out.push_back(t.Columns[k].ColumnGroupKey);
    return out;
}

class Layout : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can rely on a
    // bound builder.
    void SetUp() override { ASSERT_EQ(builder.SetData(&data), 0); }

    // Criteria go in by ascending index, and setting one again drops the levels after it. A test
    // that changes criterion 0 must therefore repeat criterion 1 if it still needs it.
    void Criterion(uint16_t i, int32_t field, int32_t sort, uint32_t flags, std::initializer_list<int32_t> fields) {
        ASSERT_EQ(builder.SetCriterion(i, {field, sort, flags}), 0);
        // As a matrix application does: every criterion's fields are set, and counted.
        ZTKeyArr ids = Keys(fields);
        // An empty list asks for the default fields: those the matrix holds after SetCriterion are
        // read and set again. For Criterion(1, 2, ...) that is field 2 itself, as the column
        // checks show.
        if (fields.size() == 0) {
            ASSERT_EQ(builder.GetMatrix().GetCriterionFieldIds(i, ids), 0);
        }
        ASSERT_EQ(builder.SetCriterionFields(i, ids), 0);
    }
    // Ends with Build, so it has to come after the criteria whose layout a test wants to see.
    void Body(std::initializer_list<int32_t> fields) {
        ASSERT_EQ(builder.SetBodyFields(Keys(fields)), 0);
        ASSERT_EQ(builder.Build(), 0);
    }
    // Asks the builder for its root on every call, so the tests keep no reference across a
    // rebuild.
    _TBTableData3 &Root() { return *builder.GetRoot(); }

    // Declared before builder because members are destroyed in reverse order: the builder, which
    // was given a pointer to data, goes first.
    MemTableData data = memtable::SampleData();
    TableBuilder3 builder;
};

// In a field list, -1 stands for the table body; the fields 1 and 4 before it become left columns.
// The three groups of field 1 hold 2, 3 and 1 groups of field 2, which makes six rows.
TEST_F(Layout, TwoVerticalCriteriaGiveARowPerInnerGroupAndLeftColumns) {
    Criterion(0, 1, 0, V | Show, {1, 4, -1});
    Criterion(1, 2, 0, V | Show, {});
    Body({3});
    // A row carries the line id of the outermost group that starts in it: rows 0, 2 and 5 start a
    // group of field 1 and have outer, the others have inner.
    const int32_t outer = Id(1, 1, 1), inner = Id(2, 1, 1);
    // The outer group's value stands in the first row of its group only.
    EXPECT_EQ(Infos(Root().Rows), (std::vector<Info>{{0, -1, outer, outer, 1, {1, 2}},
                                                     {1, -1, inner, inner, 1, {0, 1}},
                                                     {2, -1, outer, outer, 1, {3, 5}},
                                                     {3, -1, inner, inner, 1, {0, 4}},
                                                     {4, -1, inner, inner, 1, {0, 3}},
                                                     {5, -1, outer, outer, 1, {6, 6}}}));
    EXPECT_EQ(ColumnFields(builder), (std::vector<int32_t>{1, 4, 2, 3}));
    // The three left columns have group key 1, the body column has 100.
    EXPECT_EQ(ColumnKeys(Root()), (std::vector<int32_t>{1, 1, 1, 100}));
    EXPECT_EQ(Root().Columns[1].FirstLineId, Id(1, 2, 1));
    EXPECT_EQ(Root().Columns[3].FirstLineId, Id(0, 1, 0));
    EXPECT_EQ(Root().LeftColumnCount, 3);
    EXPECT_EQ(builder.GetRowTreeTopCount(), 3);
    EXPECT_EQ(builder.GetLongestBodyRowRun(), 6);
    EXPECT_EQ(Root().FirstPlainBodyRow, 0);
    // Just the two fields grouped by count as used, not the displayed fields 4 and 3.
    EXPECT_EQ(data.usedFields, (std::vector<int32_t>{1, 2}));
}

// Three group rows and six body rows make nine. A group row shares the band of the row it is
// attached to: the next row by default, the last row of its group with Behind. The first group's
// row thus moves from index 0, band 0 to index 2, band 1.
TEST_F(Layout, ExtraRowsPutAGroupRowBeforeOrBehindEachGroup) {
    const int32_t group = Id(1, 1, 1), inner = Id(2, 1, 1);
    const std::vector<Info> before = {
        {0, 0, group, group, 0, {1, 0}},  {0, -1, inner, inner, 1, {0, 2}}, {1, -1, inner, inner, 1, {0, 1}},
        {2, 0, group, group, 0, {3, 0}},  {2, -1, inner, inner, 1, {0, 5}}, {3, -1, inner, inner, 1, {0, 4}},
        {4, -1, inner, inner, 1, {0, 3}}, {5, 0, group, group, 0, {6, 0}},  {5, -1, inner, inner, 1, {0, 6}}};
    // Without Show, criterion 0 gets no column, so the column fields are 2 and 3, and the body
    // rows keep key 0 for it.
    Criterion(0, 1, 0, V | E, {4});
    Criterion(1, 2, 0, V | Show, {});
    Body({3});
    EXPECT_EQ(Infos(Root().Rows), before);
    EXPECT_EQ(Root().FirstPlainBodyRow, 1);
    EXPECT_EQ(Root().WidestGroupRowCrit, 0);
    EXPECT_EQ(ColumnFields(builder), (std::vector<int32_t>{2, 3}));

    Criterion(0, 1, 0, V | E | _FieldEntry3::Behind, {4});
    Criterion(1, 2, 0, V | Show, {});
    Body({3});
    std::vector<Info> rows = Infos(Root().Rows);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2], (Info{1, 0, group, group, 0, {1, 0}}));
    EXPECT_EQ(rows[6], (Info{4, 0, group, group, 0, {3, 0}}));
    EXPECT_EQ(rows[8], (Info{5, 0, group, group, 0, {6, 0}}));
    EXPECT_EQ(Root().FirstPlainBodyRow, 0);
}

// The groups have 2, 3 and 1 rows, and the mode decides whether the first row, each row or the
// last row shows the key. The last group shows 6 in all three cases because its one row is both
// first and last.
TEST_F(Layout, RepeatAndBehindChooseTheRowsThatShowAGroup) {
    struct Case {
        uint32_t mode;
        std::vector<int32_t> outerKeys;
    } cases[] = {
        {0, {1, 0, 3, 0, 0, 6}},
        {_FieldEntry3::Repeat, {1, 1, 3, 3, 3, 6}},
        {_FieldEntry3::Behind, {0, 1, 0, 0, 3, 6}},
    };
    for (const Case &c : cases) {
        Criterion(0, 1, 0, V | Show | c.mode, {});
        Criterion(1, 2, 0, V | Show, {});
        Body({3});
        std::vector<int32_t> keys;
        for (const Info &row : Infos(Root().Rows))
            keys.push_back(row.keys[0]);
        EXPECT_EQ(keys, c.outerKeys) << c.mode;
    }
}

// Field 1 now spreads over the columns, so the groups of field 2 are formed over the whole table
// and give three body rows, not six. Field 4, placed before the body, becomes header row 0, which
// shows no group key.
TEST_F(Layout, AHorizontalCriterionGivesHeaderRowsAndColumnBands) {
    Criterion(0, 1, 0, 0, {4, -1});
    Criterion(1, 2, 0, V | Show, {});
    Body({3});
    const int32_t rowGroup = Id(1, 1, 1);
    EXPECT_EQ(Infos(Root().Rows), (std::vector<Info>{{0, -1, Id(1, 1, 0), Id(1, 1, 0), 0, {0, 0}},
                                                     {0, -1, rowGroup, rowGroup, 1, {0, 5}},
                                                     {1, -1, rowGroup, rowGroup, 1, {0, 2}},
                                                     {2, -1, rowGroup, rowGroup, 1, {0, 1}}}));
    EXPECT_EQ(Root().Rows[0].FieldId, 4);
    EXPECT_EQ(Root().HeaderRowCount, 1);
    EXPECT_EQ(Root().FirstPlainBodyRow, 1);
    EXPECT_EQ(ColumnFields(builder), (std::vector<int32_t>{2, 3, 3, 3}));
    // The left column has key 1, and the body columns go up by 100 per column band: 100, 200, 300.
    EXPECT_EQ(ColumnKeys(Root()), (std::vector<int32_t>{1, 100, 200, 300}));
    std::vector<int32_t> bandKeys;
    // Column 0 belongs to the vertical criterion, so the column bands start at 1.
    for (int32_t k = 1; k < 4; ++k)
        bandKeys.push_back(Root().Columns[k].Refs[0].Key);
    EXPECT_EQ(bandKeys, (std::vector<int32_t>{1, 3, 6}));
    EXPECT_EQ(builder.GetColumnTreeTopCount(), 3);
}

// A field after -1 goes behind the body: a footer row for a horizontal criterion, a right column
// for a vertical one.
TEST_F(Layout, FootersAndRightColumnsListTheInnerCriterionFirst) {
    Criterion(0, 1, 0, 0, {-1, 4});
    Criterion(1, 2, 0, 0, {-1, 3});
    Criterion(2, 4, 0, V | Show, {-1, 4});
    std::vector<int32_t> footers;
    Body({});
    // Footers are the last rows of the table, so the loop starts FooterRowCount rows before the
    // end.
    for (int32_t i = Root().GetRowCount() - Root().FooterRowCount; i < Root().GetRowCount(); ++i)
        footers.push_back(Root().Rows[i].FieldId);
    EXPECT_EQ(footers, (std::vector<int32_t>{3, 4}));
    // The vertical criterion's field after the body stands in a right column.
    EXPECT_EQ(Root().RightColumnCount, 1);
    ASSERT_GE(Root().GetColumnCount(), 1);
    EXPECT_EQ(Root().Columns[Root().GetColumnCount() - 1].FieldId, 4);
    EXPECT_EQ(Root().Columns[Root().GetColumnCount() - 1].ColumnGroupKey, 10);
}

// The sort argument -1 reverses the group order, so 1, 3, 6 becomes 6, 3, 1. A positive value is
// the id of the field to sort by.
TEST_F(Layout, SortKeysOrderTheGroups) {
    Criterion(0, 1, -1, V | Show, {});
    Body({3});
    std::vector<int32_t> keys;
    for (const Info &row : Infos(Root().Rows))
        keys.push_back(row.keys[0]);
    EXPECT_EQ(keys, (std::vector<int32_t>{6, 3, 1}));
    // Ascending by another field: the name of each group.
    Criterion(0, 2, 4, V | Show, {});
    Body({3});
    keys.clear();
    for (const Info &row : Infos(Root().Rows))
        keys.push_back(row.keys[0]);
    // Sizes L (5, name nB), M (2, nA), S (1, nA): by name nA before nB, ties in value order.
    EXPECT_EQ(keys, (std::vector<int32_t>{2, 1, 5}));
}

// The checks on the matrix and the tree stand before Body because SetCriterion itself truncates
// the levels, without waiting for Build.
TEST_F(Layout, ReplacingACriterionTruncatesTheLevelsAfterIt) {
    Criterion(0, 1, 0, V | Show, {});
    Criterion(1, 2, 0, V | Show, {});
    Criterion(0, 2, 0, V | Show, {});
    EXPECT_EQ(builder.GetMatrix().GetCriterionCount(), 1);
    EXPECT_EQ(Root().LastLevel, 0);
    EXPECT_EQ(Root().RowTree->ChildCount, 0);
    Body({3});
    EXPECT_EQ(builder.GetRowCount(), 3);
    // Field 0 removes the criterion. Build then still succeeds and gives an empty table, although
    // a body field had been set.
    ASSERT_EQ(builder.SetCriterion(0, {0, 0, 0}), 0);
    EXPECT_EQ(builder.GetMatrix().GetCriterionCount(), 0);
    ASSERT_EQ(builder.Build(), 0);
    EXPECT_EQ(builder.GetRowCount(), 0);
    EXPECT_EQ(builder.GetColumnCount(), 0);
    EXPECT_EQ(data.usedFields, (std::vector<int32_t>{}));
}

// Each group of criterion 0 gets its own sub table, with 2, 3 and 1 rows. The root lists these
// rows band by band, and Line starts again at 0 in each band.
TEST_F(Layout, SubTablesSplitTheTableAndTakeTheirRowsFromTheLargest) {
    Criterion(0, 1, 0, V | Show, {});
    Criterion(1, 2, 0, V | Show | _FieldEntry3::SubTable, {});
    Body({3});
    ASSERT_TRUE(Root().HasSubTables);
    EXPECT_EQ(Root().SubTables.GetCount(), 3);
    ASSERT_NE(Root().FindSubTable(1, 0), nullptr);
    EXPECT_EQ(Root().FindSubTable(1, 0)->GetRowCount(), 3);
    EXPECT_EQ(Root().FindSubTable(3, 0), nullptr);
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (int32_t i = 0; i < Root().GetRowCount(); ++i)
        rows.push_back({Root().Rows[i].Band, Root().Rows[i].Line});
    EXPECT_EQ(rows, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));
    // Row 0 lies in band 0, whose sub table has two rows.
    EXPECT_EQ(Root().Rows[0].SubTableExtent, 2);
    EXPECT_TRUE(Root().IsHomogeneous());
    // A Sub table flag on the first criterion splits nothing.
    Criterion(0, 1, 0, V | Show | _FieldEntry3::SubTable, {});
    EXPECT_FALSE(Root().HasSubTables);
    // Truncating at the split level removes the sub tables.
    Criterion(1, 2, 0, V | Show | _FieldEntry3::SubTable, {});
    ASSERT_TRUE(Root().HasSubTables);
    Root().TruncateLevels(1);
    EXPECT_FALSE(Root().HasSubTables);
    EXPECT_EQ(Root().SubTables.GetCount(), 0);
}

// A field depends on a level when it has a single value inside each group: field 4 does, field 2
// does not, and field 0 counts as dependent. These checks need no Build.
TEST_F(Layout, DependentFieldsAndVariationFollowTheGroups) {
    Criterion(0, 1, 0, V | Show, {});
    EXPECT_TRUE(Root().IsDependentField(0, 4));
    EXPECT_FALSE(Root().IsDependentField(0, 2));
    EXPECT_TRUE(Root().IsDependentField(0, 0));
    EXPECT_TRUE(Root().LevelHasVariation(0, 0));
    EXPECT_TRUE(Root().LevelHasVariation(0, 4));
    ZTKeyArr candidates = Keys({2, 3, 4}), found;
    // Both arrays change: fields that vary inside a group move to found, the others stay in
    // candidates. From 2, 3 and 4, found gets 2 and 3.
    ASSERT_EQ(Root().CollectCellListFields(candidates, found), 0);
    // Inside a group of field 1 sizes and prices vary, names do not.
    EXPECT_EQ(found.GetCount(), 2);
    EXPECT_GE(found.Find(2), 0);
    EXPECT_GE(found.Find(3), 0);
    EXPECT_EQ(candidates.GetCount(), 1);
    EXPECT_EQ(candidates.GetAt(0), 4);
}

TEST(TableRecords, CursorsAndLookupsStayInRange) {
    // A cursor without a node acts like a list of one entry: it is at the last one from the start,
    // and Advance returns true because it runs past the end.
    TBDIter3 single;
    EXPECT_TRUE(single.AtLast());
    EXPECT_FALSE(single.AtEnd());
    EXPECT_TRUE(single.Advance());
    EXPECT_FALSE(single.AtLast());
    single.Clear();
    EXPECT_EQ(single.Position, 0);
    EXPECT_EQ(single.Running, 1);
    // With two keys, the first Advance returns false, since it lands on a second entry.
    TBGroupNode3 node(0);
    ASSERT_EQ(node.Keys.Add(4), 0);
    ASSERT_EQ(node.Keys.Add(7), 0);
    ASSERT_EQ(node.MakeLists(2), 0);
    TBDIter3 cursor;
    cursor.Node = &node;
    EXPECT_FALSE(cursor.AtLast());
    EXPECT_FALSE(cursor.Advance());
    EXPECT_TRUE(cursor.AtLast());
    TBCRef3 ref;
    ref.Set(cursor);
    EXPECT_EQ(ref.Key, 7);
    // The reference points into the node's own list, so the node has to outlive it.
    EXPECT_EQ(ref.Records, &node.Lists[1]);
    // SetPosition takes over the position but resets the key to 0, the value for a group that is
    // not shown.
    ref.SetPosition(cursor);
    EXPECT_EQ(ref.Key, 0);
    EXPECT_EQ(ref.Position, 1);
    TBDInfo3 info;
    ASSERT_EQ(info.Reset(3), 0);
    EXPECT_EQ(info.Refs.GetCount(), 3);
    EXPECT_EQ(info.GroupRowLevel, -1);
    info.SetRef(cursor);
    TBDInfo3 copy;
    ASSERT_EQ(copy.Assign(info), 0);
    EXPECT_EQ(copy.Refs[0].Key, 7);
    MemTableData data = memtable::SampleData();
    TableBuilder3 builder;
    ASSERT_EQ(builder.SetData(&data), 0);
    // An index outside the table gives 0 or a null pointer, not an error code.
    EXPECT_EQ(builder.GetColumnFieldId(5), 0);
    EXPECT_EQ(builder.GetRoot()->GetInfo(0, true), nullptr);
    // A table without trees has one band holding every record.
    ZTKeyArr records;
    EXPECT_EQ(builder.GetRoot()->GetLeafCount(nullptr), 1);
    ASSERT_EQ(builder.GetRoot()->GetLeafRecords(nullptr, 0, records), 0);
    EXPECT_EQ(records.GetCount(), 6);
    builder.GetRoot()->Reset();
    // Resetting a table that is already reset must work too.
    builder.GetRoot()->Reset();
    EXPECT_FALSE(builder.GetRoot()->HasSubTables);
}

TEST(TableBuilder3, BindingFetchesTheTextsOnceAndNamesTheBuildersOwnFields) {
    MemTableData data = memtable::SampleData();
    TableBuilder3 builder;
    ASSERT_EQ(builder.SetData(&data), 0);
    const int32_t first = data.textRequests;
    ASSERT_EQ(builder.SetData(&data), 0);
    // The second binding asks only for the three names of the builder's own entries.
    EXPECT_EQ(data.textRequests - first, 3);
    ZTWString name;
    builder.GetFieldName(name, ListFieldOf(2));
    EXPECT_EQ(std::u16string(name.GetText()), u"size list");
    builder.GetFieldName(name, -1);
    EXPECT_EQ(std::u16string(name.GetText()), u"table body");
    // name still holds "table body" here, so an unknown id has to empty the string.
    builder.GetFieldName(name, 77);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(builder.GetFieldNames().GetCount(), 7);
    // A value that selects nothing gives no table.
    EXPECT_EQ(builder.SelectRecords(1, 99), TableErr::NODATA);
    // A selection that found nothing leaves the builder usable: this one succeeds and keeps the
    // three records of group 3.
    ASSERT_EQ(builder.SelectRecords(1, 3), 0);
    EXPECT_EQ(builder.GetRoot()->Records.GetCount(), 3);
}

} // namespace TableLayoutTest

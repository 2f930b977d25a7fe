/*
 * Runs whole matrices through the table builder against the six sample records and compares the
 * result with tables worked out by hand. A test describes a matrix with AddCriterion and a list of
 * body fields, applies it strictly or leniently, and then looks at the return code, at the working
 * matrix the builder kept and at the rows it builds. Data has to be set before a matrix is
 * applied. The later tests turn to choices offered to the user, sorting, column groups, sub tables
 * and matrices that fit in part.
 */
#include "base/core/container/ZTWStrArr.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TBTableData3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/TableErrors.h"
#include "tables/matrix/LineId.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TableBuilder3Test {

using memtable::MemTableData;

// Short forms of the criterion flags, combined with | in the matrices below.
constexpr uint32_t V = _FieldEntry3::Vertical;
constexpr uint32_t E = _FieldEntry3::ExtraRows;
constexpr uint32_t Show = _FieldEntry3::Show;

// Keeps the low byte of each UTF-16 unit, which is exact for the ASCII texts used here.
std::string U8(const ZTWString &text) {
    std::string out;
    for (const char16_t *p = text.GetText(); *p; ++p)
        out += static_cast<char>(*p);
    return out;
}

// Keeps the given order, which for body fields is the order of their columns.
ZTKeyArr Keys(std::initializer_list<int32_t> ids) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        EXPECT_EQ(keys.Add(id), 0);
    return keys;
}

// Appends behind the criteria already there. The entry is set before its field ids, since the ids
// belong to an existing criterion. An ASSERT that fails here leaves this helper, not the test that
// called it.
void AddCriterion(TableMatrix3 &m, _FieldEntry3 entry, std::initializer_list<int32_t> fields) {
    const uint16_t i = m.GetCriterionCount();
    ASSERT_EQ(m.SetCriterion(i, entry), 0);
    if (fields.size() > 0) {
        ASSERT_EQ(m.SetCriterionFieldIds(i, Keys(fields)), 0);
    }
}

// Grouped by field 1 with its name 4 beside it; the prices and sizes of each group listed.
void GroupedLists(TableMatrix3 &m) {
    AddCriterion(m, {1, 0, V | Show}, {1, 4, -1});
    EXPECT_EQ(m.SetBodyFieldIds(Keys({ListFieldOf(3), ListFieldOf(2)})), 0);
}

// One inner vector per row, with value texts or, when marks is set, the mark texts of the same
// cells.
std::vector<std::vector<std::string>> Texts(const _TMRowArr3 &table, bool marks = false) {
    std::vector<std::vector<std::string>> out;
    for (int32_t r = 0; r < table.GetCount(); ++r) {
        std::vector<std::string> row;
        for (int32_t c = 0; c < table.GetRow(r)->GetCellCount(); ++c) {
            const TREle3 &cell = *table.GetRow(r)->GetCell(c);
            row.push_back(U8(marks ? cell.GetMarkText() : cell.GetValueText()));
        }
        out.push_back(row);
    }
    return out;
}

// The return code of the application together with the rows built after it; the struct owns the
// rows.
struct Built {
    int32_t rc = 0;
    std::unique_ptr<_TMRowArr3> table;
};

// Builds the rows even when the matrix did not fit, so that a test can see what was left of it.
// BuildRows hands over a bare pointer, which the result takes over at once.
Built Apply(TableBuilder3 &builder, const TableMatrix3 &matrix, bool strict) {
    Built b;
    b.rc = builder.ApplyMatrix(matrix, strict, true);
    _TMRowArr3 *rows = nullptr;
    EXPECT_EQ(builder.BuildRows(rows), 0);
    b.table.reset(rows);
    return b;
}

// The builder is given a pointer to data. Members are destroyed in reverse order, so data,
// declared first, outlives the builder.
class Builder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(builder.SetData(&data), 0); }
    MemTableData data = memtable::SampleData();
    TableBuilder3 builder;
};

TEST_F(Builder, AppliesAMatrixAndGivesTheTableComputedByHand) {
    TableMatrix3 matrix;
    GroupedLists(matrix);
    Built b = Apply(builder, matrix, true);
    ASSERT_EQ(b.rc, 0);
    // Group B holds records 3, 4 and 5. Its prices are 20, 21 and 22, and its sizes come in text
    // order: L from record 5, M from 4, S from 3.
    EXPECT_EQ(Texts(*b.table),
              (std::vector<std::vector<std::string>>{
                  {"A", "nA", "10, 11", "M, S"}, {"B", "nB", "20, 21, 22", "L, M, S"}, {"C", "nC", "30", "S"}}));
    // Each mark names the record behind the value. The sizes of group A read M, S, so record 2
    // comes before record 1, while group and name are taken from record 1.
    EXPECT_EQ(Texts(*b.table, true)[0], (std::vector<std::string>{"[1.1]", "[1.4]", "[1.3], [2.3]", "[2.2], [1.2]"}));
    // Two columns at the left for group and name plus two list columns make four; the three groups
    // are the tops of the row tree.
    EXPECT_EQ(b.table->ColumnCount, 4);
    EXPECT_EQ(b.table->LeftColumnCount, 2);
    EXPECT_EQ(b.table->RowTreeTopCount, 3);
    const TMRow3 &row = *b.table->GetRow(1);
    EXPECT_EQ(row.Kind, 0);
    EXPECT_EQ(row.FirstLineId, MakeLineId(1, 1, 1));
    const TREle3 &prices = *row.GetCell(2);
    EXPECT_EQ(prices.FieldId, 3);
    EXPECT_EQ(prices.List, 1);
    EXPECT_EQ(prices.BodyCell, 1);
    EXPECT_EQ(prices.LineId, MakeLineId(0, 1, 0));
    // Body cells of the first column group carry 100, while the name cell at the left carries 1.
    EXPECT_EQ(prices.ColumnGroupKey, 100);
    EXPECT_EQ(row.GetCell(1)->LineId, MakeLineId(1, 2, 1));
    EXPECT_EQ(row.GetCell(1)->ColumnGroupKey, 1);
    // The marks of a cell lead back to its field.
    PlhMarkArr marks;
    ASSERT_EQ(prices.GetMarks(marks), 0);
    ASSERT_EQ(marks.GetCount(), 3);
    for (int32_t i = 0; i < marks.GetCount(); ++i)
        EXPECT_EQ(data.GetFieldIdOfMark(marks[i]), 3);
    // The third price of group B is 22, which belongs to record 5.
    EXPECT_EQ(marks[2].artkeyi, 5);
    ZTWStrArr perValue;
    // Asked for one text per value, the list cell gives three separate texts instead of one joined
    // by commas.
    ASSERT_EQ(prices.GetMarkTexts(perValue, true), 0);
    EXPECT_EQ(perValue.GetCount(), 3);
    // The working matrix equals the source: nothing was dropped.
    EXPECT_EQ(builder.GetMatrix().GetBodyField(1), ListFieldOf(2));
}

TEST_F(Builder, AStrictFitStopsAtTheFirstMisfitWhileALenientOneDropsIt) {
    TableMatrix3 matrix;
    GroupedLists(matrix);
    // The sample data has no field 9, and no field 7 for the body list either, so the matrix has
    // one misfit among the criteria and one among the body fields.
    AddCriterion(matrix, {9, 0, V | Show}, {});
    ZTKeyArr body = Keys({ListFieldOf(3), 7, ListFieldOf(2)});
    ASSERT_EQ(matrix.SetBodyFieldIds(body), 0);

    // The fit ends at criterion 9. The first criterion is kept, and the body fields are not
    // reached, hence a count of 0.
    Built strict = Apply(builder, matrix, true);
    EXPECT_EQ(strict.rc, TableErr::MATRIX_NOTFIT);
    EXPECT_EQ(builder.GetMatrix().GetCriterionCount(), 1);
    EXPECT_EQ(builder.GetMatrix().GetBodyFieldCount(), 0);

    // Both misfits are dropped and the two lists around field 7 stay. The code still reports that
    // the matrix did not fit, so a nonzero result does not mean an empty table.
    Built lenient = Apply(builder, matrix, false);
    EXPECT_EQ(lenient.rc, TableErr::MATRIX_NOTFIT);
    EXPECT_EQ(builder.GetMatrix().GetCriterionCount(), 1);
    ASSERT_EQ(builder.GetMatrix().GetBodyFieldCount(), 2);
    EXPECT_EQ(Texts(*lenient.table)[1], (std::vector<std::string>{"B", "nB", "20, 21, 22", "L, M, S"}));
    // A first criterion the data does not know leaves nothing.
    TableMatrix3 unknown;
    // With the first criterion gone there is no grouping left, so price is dropped as well
    // although the data knows it, and the table has no rows.
    AddCriterion(unknown, {9, 0, V}, {});
    ASSERT_EQ(unknown.SetBodyFieldIds(Keys({3})), 0);
    EXPECT_EQ(Apply(builder, unknown, false).rc, TableErr::MATRIX_NOTFIT);
    EXPECT_EQ(builder.GetMatrix().GetCriterionCount(), 0);
    EXPECT_EQ(builder.GetMatrix().GetBodyFieldCount(), 0);
    EXPECT_EQ(builder.GetRowCount(), 0);
}

TEST_F(Builder, DropsDependentFieldsThatVaryAndPlainBodyFieldsThatVary) {
    TableMatrix3 matrix;
    // Size varies inside a group: it cannot stand beside the group value.
    AddCriterion(matrix, {1, 0, V | Show}, {1, 2, -1});
    ASSERT_EQ(matrix.SetBodyFieldIds(Keys({3})), 0);
    EXPECT_EQ(Apply(builder, matrix, true).rc, TableErr::MATRIX_NOTFIT);
    Built lenient = Apply(builder, matrix, false);
    EXPECT_EQ(lenient.rc, TableErr::MATRIX_NOTFIT);
    // Group A has sizes S and M, so size has no single value there and is taken out of the
    // criterion's fields.
    EXPECT_EQ(builder.GetMatrix().FindCriterionField(0, 2), -1);
    // Price varies inside a cell: only its list form is offered, so the plain field is dropped.
    EXPECT_EQ(builder.GetMatrix().GetBodyFieldCount(), 0);
}

TEST_F(Builder, GroupRowsGetTheirOwnRowKindsAndCells) {
    TableMatrix3 matrix;
    // The extra rows flag puts each group's name in a row of its own above the group's sizes
    // instead of in a column beside them.
    AddCriterion(matrix, {1, 0, V | E}, {4});
    AddCriterion(matrix, {2, 0, V | Show}, {2, -1});
    ASSERT_EQ(matrix.SetBodyFieldIds(Keys({3})), 0);
    Built b = Apply(builder, matrix, true);
    ASSERT_EQ(b.rc, 0);
    // Three group rows plus one row for each size in a group: 2 in A, 3 in B and 1 in C make 9.
    ASSERT_EQ(b.table->GetCount(), 9);
    const TMRow3 &group = *b.table->GetRow(0);
    EXPECT_EQ(group.GroupRow, 1);
    // Group rows and body rows differ in Kind, 1 against 0 here.
    EXPECT_EQ(group.Kind, 1);
    EXPECT_EQ(b.table->GetRow(1)->Kind, 0);
    // The group row is as wide as the body rows: the name takes the first column and an empty cell
    // fills the second.
    ASSERT_EQ(group.GetCellCount(), 2);
    EXPECT_EQ(U8(group.GetCell(0)->GetValueText()), "nA");
    EXPECT_EQ(group.GetCell(0)->GroupRowCell, 1);
    EXPECT_EQ(group.GetCell(0)->ColumnGroupKey, 5);
    EXPECT_TRUE(group.GetCell(1)->IsEmpty());
    // M sorts before S, so the first body row is record 2 with price 11. Each pair of group and
    // size has one record, which is why the plain price field fits here.
    EXPECT_EQ(Texts(*b.table)[1], (std::vector<std::string>{"M", "11"}));
    // Row 0 is the group row with an empty cell; the sample row is the first body row after it.
    EXPECT_EQ(b.table->FindSampleRow(), 1);
}

TEST_F(Builder, OffersTheChoicesTheDataAllows) {
    LBArray2 list;
    // Captures the list by reference, so each call reads what the latest query put in.
    auto names = [&list]() {
        std::vector<std::pair<std::string, int32_t>> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back({U8(*list.GetTextAt(i)), list.GetKeyAt(i)});
        return out;
    };
    ASSERT_EQ(builder.GetGroupFieldChoices(0, list), 0);
    EXPECT_EQ(names(),
              (std::vector<std::pair<std::string, int32_t>>{{"group", 1}, {"name", 4}, {"price", 3}, {"size", 2}}));
    TableMatrix3 grouped;
    GroupedLists(grouped);
    ASSERT_EQ(builder.ApplyMatrix(grouped, true, true), 0);
    // The data is now grouped by field 1. Neither group nor name would split these groups further,
    // so price and size remain, and the criterion may be left out.
    ASSERT_EQ(builder.GetGroupFieldChoices(1, list), 0);
    EXPECT_EQ(names(), (std::vector<std::pair<std::string, int32_t>>{{"<none>", 0}, {"price", 3}, {"size", 2}}));
    ASSERT_EQ(builder.GetCriterionFieldChoices(0, list), 0);
    EXPECT_EQ(names(), (std::vector<std::pair<std::string, int32_t>>{{"<none>", 0},
                                                                     {"empty field", 0},
                                                                     {"name", 4},
                                                                     {"price list", ListFieldOf(3)},
                                                                     {"size list", ListFieldOf(2)}}));
    ASSERT_EQ(builder.GetBodyFieldChoices(list), 0);
    EXPECT_EQ(names(), (std::vector<std::pair<std::string, int32_t>>{
                           {"empty field", 0}, {"price list", ListFieldOf(3)}, {"size list", ListFieldOf(2)}}));
    // A negative key means descending. The list's own field uses 0 for ascending, not 3, while the
    // other field uses its id, 2 and -2.
    ASSERT_EQ(builder.GetListSortChoices(list, ListFieldOf(3), 0), 0);
    EXPECT_EQ(names(),
              (std::vector<std::pair<std::string, int32_t>>{
                  {"price ascending", 0}, {"price descending", -3}, {"size ascending", 2}, {"size descending", -2}}));
    // Groups can be sorted by the group field in both directions, and also by the name beside it.
    ASSERT_EQ(builder.GetSortChoices(0, list, 0), 0);
    EXPECT_GE(list.FindKey(1), 0);
    EXPECT_GE(list.FindKey(-1), 0);
    EXPECT_GE(list.FindKey(-4), 0);
}

TEST_F(Builder, ListSortsOrderTheValuesOfAListCell) {
    TableMatrix3 matrix;
    GroupedLists(matrix);
    // Sizes of each group descending by price: B has L (22), M (21), S (20).
    matrix.SetBodyFieldSort(1, -3, 0);
    Built b = Apply(builder, matrix, true);
    ASSERT_EQ(b.rc, 0);
    EXPECT_EQ(Texts(*b.table)[1][3], "L, M, S");
    EXPECT_EQ(Texts(*b.table)[0][3], "M, S");
    // Ascending by price gives S (20), M (21), L (22). The descending result above equals the
    // plain text order of the sizes, so this is the case that shows the sort at work.
    matrix.SetBodyFieldSort(1, 3, 0);
    b = Apply(builder, matrix, true);
    ASSERT_EQ(b.rc, 0);
    EXPECT_EQ(Texts(*b.table)[1][3], "S, M, L");
}

TEST_F(Builder, CellsOfThePreviewAndOfRowsBeyondTheTable) {
    TableMatrix3 grouped;
    GroupedLists(grouped);
    ASSERT_EQ(builder.ApplyMatrix(grouped, true, true), 0);
    ZTWString text;
    // Row and column count from 0: row 1 is group B and column 2 its price list.
    builder.GetCellText(text, 1, 2);
    EXPECT_EQ(U8(text), "20, 21, 22");
    // A row beyond the table gives the first plain body row's cell without values.
    TREle3 cell(&data);
    // The cell still tells its field, here price, so a caller can learn what a column holds
    // without a row for it.
    ASSERT_EQ(builder.GetCell(99, 2, cell), 0);
    EXPECT_EQ(cell.FieldId, 3);
    EXPECT_FALSE(cell.HasRecords());
    // text still holds the prices from the call above, so this also shows that the old content is
    // replaced.
    builder.GetCellText(text, 99, 2);
    EXPECT_TRUE(text.IsEmpty());
    // A builder without data answers with zero counts, and BuildRows succeeds with an empty table
    // instead of a null pointer. The caller owns that table and deletes it.
    TableBuilder3 unbound;
    EXPECT_EQ(unbound.GetRowCount(), 0);
    EXPECT_EQ(unbound.GetColumnFieldCount(), 0);
    _TMRowArr3 *rows = nullptr;
    ASSERT_EQ(unbound.BuildRows(rows), 0);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetCount(), 0);
    delete rows;
}

TEST_F(Builder, CrossesRowGroupsWithColumnGroupsUnderHeaderRows) {
    TableMatrix3 matrix;
    // Without the Vertical flag the groups run across as columns, headed by their names; the sizes
    // of the second criterion run down the rows.
    AddCriterion(matrix, {1, 0, 0}, {4, -1});
    AddCriterion(matrix, {2, 0, V | Show}, {});
    ASSERT_EQ(matrix.SetBodyFieldIds(Keys({3})), 0);
    Built b = Apply(builder, matrix, true);
    ASSERT_EQ(b.rc, 0);
    // In row M, group A has record 2 with price 11, B has record 4 with 21, and C has no such
    // size, so its cell is blank. No crossing holds more than one record, so the plain price field
    // fits.
    EXPECT_EQ(Texts(*b.table),
              (std::vector<std::vector<std::string>>{
                  {"", "nA", "nB", "nC"}, {"L", "", "22", ""}, {"M", "11", "21", ""}, {"S", "10", "20", "30"}}));
    // A body cell without a value shows the empty value text in the table text.
    EXPECT_EQ(Texts(*b.table, true)[1][1], "-");
    // Row 0 carries the names and is not a body row. It has Kind 0, so the first body row has Kind
    // 1 here, unlike in a table without a header.
    const TMRow3 &header = *b.table->GetRow(0);
    EXPECT_EQ(header.Kind, 0);
    EXPECT_EQ(header.BodyRow, 0);
    // Keys of column groups go up in hundreds: 100 for A, 200 for B and 300 for C.
    EXPECT_EQ(header.GetCell(2)->ColumnGroupKey, 200);
    EXPECT_EQ(header.GetCell(2)->LineId, MakeLineId(1, 1, 0));
    EXPECT_EQ(b.table->GetRow(1)->Kind, 1);
    EXPECT_EQ(b.table->ColumnTreeTopCount, 3);
    EXPECT_EQ(b.table->GetRow(3)->GetCell(3)->ColumnGroupKey, 300);
}

TEST(TableBuilder3, SubTablesThatDoNotLineUpCutTheMatrix) {
    // Column band A holds two details under X, band B one: the group rows of Y do not line up.
    MemTableData data({{1, u"column"}, {2, u"row"}, {3, u"detail"}}, {{1, {{1, u"A"}, {2, u"X"}, {3, u"p"}}},
                                                                      {2, {{1, u"A"}, {2, u"X"}, {3, u"q"}}},
                                                                      {3, {{1, u"A"}, {2, u"Y"}, {3, u"r"}}},
                                                                      {4, {{1, u"B"}, {2, u"X"}, {3, u"s"}}},
                                                                      {5, {{1, u"B"}, {2, u"Y"}, {3, u"t"}}}});
    TableBuilder3 builder;
    ASSERT_EQ(builder.SetData(&data), 0);
    TableMatrix3 matrix;
    // Columns come from field 1. Below X, band A needs two detail rows (p, q) and band B one (s),
    // so Y would start one row later in A than in B.
    AddCriterion(matrix, {1, 0, 0}, {});
    AddCriterion(matrix, {2, 0, V | E | _FieldEntry3::SubTable}, {});
    AddCriterion(matrix, {3, 0, V | Show}, {});
    ASSERT_EQ(matrix.SetBodyFieldIds(Keys({0})), 0);
    // The lenient mode does not get round this either: both report the same code, and the detail
    // criterion is cut off, leaving two criteria whose sub tables line up.
    EXPECT_EQ(builder.ApplyMatrix(matrix, true, true), TableErr::INHOMOGENEOUS);
    EXPECT_EQ(builder.ApplyMatrix(matrix, false, true), TableErr::INHOMOGENEOUS);
    EXPECT_EQ(builder.GetMatrix().GetCriterionCount(), 2);
    EXPECT_TRUE(builder.GetRoot()->IsHomogeneous());
    EXPECT_EQ(builder.GetMatrix().GetBodyFieldCount(), 1);
    // Without the inner criterion the same sub tables line up.
    TableMatrix3 fitting;
    // With X and Y alone, both bands have the same two group rows, so even the strict application
    // succeeds.
    AddCriterion(fitting, {1, 0, 0}, {});
    AddCriterion(fitting, {2, 0, V | E | _FieldEntry3::SubTable}, {});
    EXPECT_EQ(builder.ApplyMatrix(fitting, true, true), 0);
    EXPECT_TRUE(builder.GetRoot()->HasSubTables);
}

TEST_F(Builder, KeepsWhatAMatrixAsksWhenTheDataAllowsIt) {
    // A descending sort by the group field itself stays and reverses the groups.
    TableMatrix3 matrix;
    // Sort key -1 is field 1 descending, so group C comes first.
    AddCriterion(matrix, {1, -1, V | Show}, {});
    ASSERT_EQ(matrix.SetBodyFieldIds(Keys({ListFieldOf(3)})), 0);
    Built b = Apply(builder, matrix, true);
    ASSERT_EQ(b.rc, 0);
    EXPECT_EQ(builder.GetMatrix().GetCriterion(0).SortKey, -1);
    EXPECT_EQ(Texts(*b.table)[0][0], "C");
    // Without criteria no body field is kept.
    TableMatrix3 bodyOnly;
    // The body field disappears from the working matrix, yet the strict application answers 0:
    // this is not treated as a misfit.
    ASSERT_EQ(bodyOnly.SetBodyFieldIds(Keys({3})), 0);
    Built none = Apply(builder, bodyOnly, true);
    EXPECT_EQ(none.rc, 0);
    EXPECT_EQ(builder.GetMatrix().GetBodyFieldCount(), 0);
    EXPECT_EQ(none.table->GetCount(), 0);
    // A cleared criterion, as a stored matrix may carry one, is a misfit like any other.
    TableMatrix3 cleared;
    ASSERT_EQ(cleared.SetCriterion(0, {1, 0, V | Show}), 0);
    // Overwrites the entry in place through the returned reference, so the criterion still takes
    // up its position.
    cleared.GetCriterion(0) = _FieldEntry3{};
    ASSERT_EQ(cleared.SetBodyFieldIds(Keys({ListFieldOf(3)})), 0);
    EXPECT_EQ(builder.ApplyMatrix(cleared, true, true), TableErr::MATRIX_NOTFIT);
    EXPECT_EQ(builder.ApplyMatrix(cleared, false, true), TableErr::MATRIX_NOTFIT);
    EXPECT_EQ(builder.GetMatrix().GetCriterionCount(), 0);
    // A cleared criterion after a good one ends the fit there: the criteria after it are not
    // moved up into its place.
    TableMatrix3 gap;
    // Criteria on fields 1, 4 and 2, the middle one cleared below. Field 2 would fit the data, so
    // a count of 1 afterwards shows that it was not tried in the freed place.
    AddCriterion(gap, {1, 0, V | Show}, {1, 4, -1});
    AddCriterion(gap, {4, 0, V | Show}, {});
    AddCriterion(gap, {2, 0, V | Show}, {});
    gap.GetCriterion(1) = _FieldEntry3{};
    ASSERT_EQ(gap.SetBodyFieldIds(Keys({ListFieldOf(3)})), 0);
    EXPECT_EQ(builder.ApplyMatrix(gap, true, true), TableErr::MATRIX_NOTFIT);
    ASSERT_EQ(builder.GetMatrix().GetCriterionCount(), 1);
    EXPECT_EQ(builder.GetMatrix().GetCriterionField(0), 1);
    // Lenient mode gives the same result as strict mode: the criterion before the gap stays and
    // the ones from the gap on are gone.
    EXPECT_EQ(builder.ApplyMatrix(gap, false, true), TableErr::MATRIX_NOTFIT);
    ASSERT_EQ(builder.GetMatrix().GetCriterionCount(), 1);
    EXPECT_EQ(builder.GetMatrix().GetCriterionField(0), 1);
    // The automatic update switch travels with the working matrix.
    matrix.AutoUpdate = 1;
    // The matrix fits entirely, so the lenient application answers 0 as well.
    ASSERT_EQ(builder.ApplyMatrix(matrix, false, true), 0);
    EXPECT_EQ(builder.GetMatrix().AutoUpdate, 1);
}

} // namespace TableBuilder3Test

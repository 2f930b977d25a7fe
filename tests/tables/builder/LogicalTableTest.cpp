/*
 * Checks the logical table from the bottom up: single cells, then rows with their column groups,
 * then a whole table whose long rows are wrapped. The tables are put together by hand from Cell(),
 * without a builder, so each expected number follows from the record lists, body flags and column
 * group keys in the test itself. Rows and cells are created with new and handed over to the table,
 * and the tests go on reading them through the same pointers afterwards.
 */
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/matrix/LineId.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <vector>

namespace LogicalTableTest {

using memtable::MemTableData;

// A cell of field f with the given record lists, body flag, column group key and line id.
TREle3 *Cell(MemTableData &data, int32_t f, std::vector<std::vector<int32_t>> lists, int32_t body = 1,
             int32_t key = 100, int32_t columnLineId = -1) {
    // The cell comes back as a bare pointer, which the caller gives to a row or to a unique_ptr.
    // Each inner list becomes one value of the cell: {{1}} is one value with record 1, {{}} one
    // value without records, and {} no value at all.
    auto *cell = new TREle3(&data);
    cell->FieldId = f;
    cell->BodyCell = body;
    cell->ColumnGroupKey = key;
    cell->ColumnLineId = columnLineId;
    for (const auto &keys : lists) {
        auto *list = new ZTKeyArr();
        for (int32_t k : keys)
            EXPECT_EQ(list->Add(k), 0);
        EXPECT_EQ(cell->Records.AddList(list), 0);
    }
    return cell;
}

// Gives the field ids in cell order, so that a wrapped row can be compared in one step.
std::vector<int32_t> Fields(const TMRow3 &row) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < row.GetCellCount(); ++i)
        out.push_back(row.GetCell(i)->FieldId);
    return out;
}

TEST(LogicalTable, CellsTellRecordsTextsAndMarks) {
    MemTableData data = memtable::SampleData();
    // Field 0 makes the cell an empty one although it holds record 1: it has neither mark text nor
    // marks.
    std::unique_ptr<TREle3> empty(Cell(data, 0, {{1}}));
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_TRUE(empty->GetMarkText().IsEmpty());
    PlhMarkArr marks;
    ASSERT_EQ(empty->GetMarks(marks), 0);
    EXPECT_EQ(marks.GetCount(), 0);
    // Here the field is real but its one list has no records, which is a different case from the
    // empty field.
    std::unique_ptr<TREle3> hollow(Cell(data, 3, {{}}));
    EXPECT_FALSE(hollow->HasRecords());
    // An empty body cell shows the empty value text.
    EXPECT_EQ(std::u16string(hollow->GetMarkText().GetText()), u"-");
    EXPECT_TRUE(hollow->GetValueText().IsEmpty());
    // The three records form a single list and so a single value. Its text is S, the size of
    // record 3, although record 4 has size M.
    std::unique_ptr<TREle3> value(Cell(data, 2, {{3, 4, 6}}));
    ASSERT_EQ(value->GetValueMarks(0, marks), 0);
    // The first record of the value is left out.
    ASSERT_EQ(marks.GetCount(), 2);
    EXPECT_EQ(marks[0].artkeyi, 4);
    EXPECT_EQ(marks[1].artkeyi, 6);
    // There is no second value. The call still succeeds, and it empties the array that held two
    // marks from the call before.
    ASSERT_EQ(value->GetValueMarks(1, marks), 0);
    EXPECT_EQ(marks.GetCount(), 0);
    EXPECT_EQ(std::u16string(value->GetValueText().GetText()), u"S");
    // The copy gets its own record list with the same three keys; sharing the list would make both
    // pointers equal.
    TREle3 copy(&data);
    ASSERT_EQ(copy.Assign(*value), 0);
    EXPECT_EQ(copy.Records.GetList(0)->GetCount(), 3);
    EXPECT_NE(copy.Records.GetList(0), value->Records.GetList(0));
}

TEST(LogicalTable, ColumnGroupsAndTheSampleRow) {
    MemTableData data = memtable::SampleData();
    _TMRowArr3 table;
    auto *blank = new TMRow3(0);
    ASSERT_EQ(blank->AddCell(Cell(data, 0, {})), 0);
    ASSERT_EQ(table.AddRow(blank), 0);
    auto *one = new TMRow3(1);
    ASSERT_EQ(one->AddCell(Cell(data, 1, {{1}}, 1, 100, MakeLineId(1, 1, 1))), 0);
    ASSERT_EQ(one->AddCell(Cell(data, 2, {{1}}, 1, 100, MakeLineId(2, 1, 1))), 0);
    ASSERT_EQ(table.AddRow(one), 0);
    auto *two = new TMRow3(2);
    // The keys are 1, 7 and 100, but the cell with key 7 has the empty field and is not counted,
    // which leaves two groups. In row one both cells share key 100 and make one group.
    ASSERT_EQ(two->AddCell(Cell(data, 1, {{1}}, 1, 1)), 0);
    ASSERT_EQ(two->AddCell(Cell(data, 0, {}, 1, 7)), 0);
    ASSERT_EQ(two->AddCell(Cell(data, 2, {{1}}, 1, 100)), 0);
    ASSERT_EQ(table.AddRow(two), 0);
    EXPECT_EQ(blank->CountColumnGroups(), 0);
    EXPECT_EQ(one->CountColumnGroups(), 1);
    EXPECT_EQ(two->CountColumnGroups(), 2);
    // Row two with its 2 groups is chosen over the rows with 0 and 1.
    EXPECT_EQ(table.FindSampleRow(), 2);
    // Fills DominantGroup in the cells, so it has to run before the values are read below.
    table.SetDominantGroups();
    // The group that comes last in the line-id order (the outer level) wins for the run.
    EXPECT_EQ(one->GetCell(0)->DominantGroup, MakeLineId(1, 0, 1));
    EXPECT_EQ(one->GetCell(1)->DominantGroup, MakeLineId(1, 0, 1));
    // The cells of this row were made with the default line id -1, and the group derived from it
    // is what they get.
    EXPECT_EQ(two->GetCell(0)->DominantGroup, LineIdGroup(-1));
    // The search starts behind the given index, so -1 includes the first cell. In row two it steps
    // over the empty cell 1 to reach 2, and past the last cell it gives the cell count, 3.
    EXPECT_EQ(one->NextCell(-1, true), 0);
    EXPECT_EQ(two->NextCell(0, false), 2);
    EXPECT_EQ(two->NextCell(2, false), 3);
    // Row two has three body cells side by side. The empty one counts here, and the different
    // group keys do not break the run.
    EXPECT_EQ(table.GetLongestBodyRun(), 3);
}

TEST(LogicalTable, WrappingSplitsLongBodyRunsIntoBlocks) {
    MemTableData data = memtable::SampleData();
    _TMRowArr3 table;
    auto *group = new TMRow3(5);
    group->GroupRow = 1;
    ASSERT_EQ(group->AddCell(Cell(data, 4, {{1}}, 0, 5)), 0);
    ASSERT_EQ(table.AddRow(group), 0);
    auto *row = new TMRow3(0);
    // One cell outside the body, then five body cells with fields 10 to 14. Wrapping repeats the
    // first and splits the others.
    ASSERT_EQ(row->AddCell(Cell(data, 1, {{1}}, 0, 1)), 0);
    for (int32_t f = 10; f < 15; ++f)
        ASSERT_EQ(row->AddCell(Cell(data, f, {{1}}, 1, 100, 7)), 0);
    ASSERT_EQ(table.AddRow(row), 0);
    // Blocks of two: five body cells give the block and two more.
    ASSERT_EQ(table.WrapBodyCells(2), 0);
    // Five cells in blocks of two make three rows, and the group row is repeated before the second
    // and the third: 1 + 3 + 2 = 6.
    ASSERT_EQ(table.GetCount(), 6);
    EXPECT_EQ(Fields(*table.GetRow(1)), (std::vector<int32_t>{1, 10, 11}));
    EXPECT_EQ(table.GetRow(2)->GroupRow, 1);
    EXPECT_EQ(Fields(*table.GetRow(3)), (std::vector<int32_t>{1, 12, 13}));
    EXPECT_EQ(table.GetRow(4)->GroupRow, 1);
    EXPECT_EQ(Fields(*table.GetRow(5)), (std::vector<int32_t>{1, 14}));
    // Runs that fit leave the table as it was.
    _TMRowArr3 small;
    auto *copy = new TMRow3(0);
    ASSERT_EQ(copy->Assign(*group), 0);
    ASSERT_EQ(small.AddRow(copy), 0);
    // The copied group row has no body cell, so there is nothing to split and no row is added.
    ASSERT_EQ(small.WrapBodyCells(9), 0);
    EXPECT_EQ(small.GetCount(), 1);
}

} // namespace LogicalTableTest

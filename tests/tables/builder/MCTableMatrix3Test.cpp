// The matrix dialog's preview list: the builder's table cell by cell, column widths that follow
// the field of a column, and the refresh after every application of a matrix.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "tables/builder/MCTableMatrix3.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/matrix/TableMatrix3.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MCTableMatrix3Test {

using memtable::MemTableData;

std::string U8(const ZTWString &text) {
    std::string out;
    for (const char16_t *p = text.GetText(); *p; ++p)
        out += static_cast<char>(*p);
    return out;
}

ZTKeyArr Keys(std::initializer_list<int32_t> ids) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        EXPECT_EQ(keys.Add(id), 0);
    return keys;
}

// Grouped by field 1 with its name 4 beside it; the body fields listed in the given order.
void Grouped(TableMatrix3 &m, std::initializer_list<int32_t> body) {
    EXPECT_EQ(m.SetCriterion(0, {1, 0, _FieldEntry3::Vertical | _FieldEntry3::Show}), 0);
    EXPECT_EQ(m.SetCriterionFieldIds(0, Keys({1, 4, -1})), 0);
    EXPECT_EQ(m.SetBodyFieldIds(Keys(body)), 0);
}

int32_t Apply(TableBuilder3 &builder, std::initializer_list<int32_t> body, bool strict) {
    TableMatrix3 m;
    Grouped(m, body);
    return builder.ApplyMatrix(m, strict, true);
}

class Control : public MCListBas2 {
public:
    int32_t GetSelectedCount() override { return 0; }
    int32_t GetSelection(ZTKeyArr &) override { return 0; }
    int32_t GetSingleSelection() override { return -1; }
    int32_t SetSelection(const ZTKeyArr &) override { return 0; }
    void SelectRow(int32_t) override {}
    void Reload() override { ++reloads; }
    void Redraw() override {}
    int32_t reloads = 0;
};

// Every cell text of the preview, row by row, as the list control reads them.
std::vector<std::vector<std::string>> Shown(MCTableMatrix3 &list) {
    std::vector<std::vector<std::string>> out;
    for (int32_t r = 0; r < list.GetRowCount(); ++r) {
        std::vector<std::string> row;
        for (int32_t p = 0; p < list.GetColumnCount(); ++p)
            row.push_back(U8(list.GetDisplayText(list.GetColumnIdAt(p), list.GetRowKey(r))));
        out.push_back(row);
    }
    return out;
}

class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(builder.SetData(&data), 0);
        ASSERT_EQ(builder.GetListModel(list), 0);
        ASSERT_NE(list, nullptr);
    }
    MemTableData data = memtable::SampleData();
    TableBuilder3 builder;
    MCTableMatrix3 *list = nullptr;
};

// A reset builder forgets its preview: the next one starts with the default widths.
TEST_F(Preview, AResetBuilderStartsAFreshPreview) {
    ASSERT_EQ(Apply(builder, {ListFieldOf(3)}, true), 0);
    ASSERT_GT(list->GetColumnCount(), 0);
    list->SetColumnWidth(list->GetColumnIdAt(0), 80);
    ASSERT_EQ(list->GetColumnWidth(list->GetColumnIdAt(0)), 80);
    builder.Reset();
    list = nullptr;
    ASSERT_EQ(builder.SetData(&data), 0);
    ASSERT_EQ(Apply(builder, {ListFieldOf(3)}, true), 0);
    MCTableMatrix3 *fresh = nullptr;
    ASSERT_EQ(builder.GetListModel(fresh), 0);
    ASSERT_NE(fresh, nullptr);
    ASSERT_GT(fresh->GetColumnCount(), 0);
    EXPECT_EQ(fresh->GetColumnWidth(fresh->GetColumnIdAt(0)), 50);
}

TEST_F(Preview, ShowsTheBuildersTableCellByCell) {
    MCTableMatrix3 *again = nullptr;
    ASSERT_EQ(builder.GetListModel(again), 0);
    EXPECT_EQ(again, list);
    // A builder without a table has no rows and no columns.
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_EQ(list->GetColumnCount(), 0);
    EXPECT_EQ(list->GetColumnIdAt(0), 0);

    ASSERT_EQ(Apply(builder, {ListFieldOf(3), ListFieldOf(2)}, true), 0);
    EXPECT_EQ(Shown(*list),
              (std::vector<std::vector<std::string>>{
                  {"A", "nA", "10, 11", "M, S"}, {"B", "nB", "20, 21, 22", "L, M, S"}, {"C", "nC", "30", "S"}}));
    EXPECT_EQ(U8(list->GetColumnTitle(list->GetColumnIdAt(0))), "1");
    EXPECT_EQ(U8(list->GetColumnTitle(list->GetColumnIdAt(3))), "4");
    EXPECT_EQ(list->GetColumnFlags(list->GetColumnIdAt(2)), 9);
    EXPECT_EQ(list->GetName().GetText(), std::string("MCTabMatrix"));
    EXPECT_EQ(list->GetColumnPosition(4), 3);
    EXPECT_EQ(list->GetColumnPosition(5), -1);
    EXPECT_EQ(list->GetRowIndex(2), 2);
    EXPECT_EQ(list->GetRowIndex(3), -1);
    EXPECT_TRUE(list->GetCellText(5, 0).IsEmpty());
}

TEST_F(Preview, AWidthFollowsTheFieldOfItsColumn) {
    ASSERT_EQ(Apply(builder, {ListFieldOf(3), ListFieldOf(2)}, true), 0);
    for (int32_t id = 1; id <= 4; ++id)
        EXPECT_EQ(list->GetColumnWidth(id), 50);
    list->SetColumnWidth(3, 80);
    list->SetColumnWidth(3, 85);
    EXPECT_EQ(list->GetColumnWidth(3), 85);
    EXPECT_EQ(list->Widths.GetCount(), 1);
    // A column outside the table keeps nothing.
    list->SetColumnWidth(9, 70);
    EXPECT_EQ(list->Widths.GetCount(), 1);
    EXPECT_EQ(list->GetColumnWidth(9), 10);

    // The body fields swap places: the width goes with the prices to the fourth column.
    ASSERT_EQ(Apply(builder, {ListFieldOf(2), ListFieldOf(3)}, true), 0);
    EXPECT_EQ(list->GetColumnWidth(3), 50);
    EXPECT_EQ(list->GetColumnWidth(4), 85);
}

// Across column groups the body field repeats: its columns share one width.
TEST_F(Preview, ColumnsOfOneFieldShareTheirWidth) {
    TableMatrix3 m;
    ASSERT_EQ(m.SetCriterion(0, {1, 0, 0}), 0);
    ASSERT_EQ(m.SetCriterionFieldIds(0, Keys({4, -1})), 0);
    ASSERT_EQ(m.SetCriterion(1, {2, 0, _FieldEntry3::Vertical | _FieldEntry3::Show}), 0);
    ASSERT_EQ(m.SetBodyFieldIds(Keys({3})), 0);
    ASSERT_EQ(builder.ApplyMatrix(m, true, true), 0);
    ASSERT_EQ(list->GetColumnCount(), 4);
    list->SetColumnWidth(2, 80);
    int32_t shared = 0;
    for (int32_t id = 1; id <= 4; ++id) {
        const bool same = builder.GetColumnFieldId(id - 1) == builder.GetColumnFieldId(1);
        shared += same ? 1 : 0;
        EXPECT_EQ(list->GetColumnWidth(id), same ? 80 : 50) << id;
    }
    EXPECT_EQ(shared, 3);
}

TEST_F(Preview, EveryApplicationOfAMatrixRefreshesTheAttachedList) {
    Control control;
    list->SetListControl(&control);
    ASSERT_EQ(Apply(builder, {ListFieldOf(3)}, true), 0);
    EXPECT_EQ(control.reloads, 1);
    // A misfit still shows the part that fits.
    EXPECT_NE(Apply(builder, {ListFieldOf(3), 99}, false), 0);
    EXPECT_EQ(control.reloads, 2);
    EXPECT_EQ(list->GetColumnCount(), 3);
    list->SetListControl(nullptr);
}

} // namespace MCTableMatrix3Test

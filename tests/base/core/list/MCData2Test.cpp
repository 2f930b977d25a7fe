// Rows of the list data model: adding, removing, index and key conversions, moving and re-sorting
// with the selection kept, and what the attached control hears.
#include "base/core/list/MCData2.h"

#include "base/core/container/ZTKeyArr.h"
#include "tests/base/core/list/RecordingListControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mc_data2_test {

using listtest::Arr;
using listtest::Keys;

// Cell texts for two rows; sorting orders the keys descending.
class Model : public MCData2 {
public:
    ZTWString GetCellText(int32_t column, int32_t key) override {
        if (column != 1)
            return ZTWString(u"abc");
        return key == 11 ? ZTWString(u"ABC") : key == 12 ? ZTWString(u"xab") : ZTWString();
    }
    void SortRows(ZTKeyArr &rows) override {
        rows.SetSorted(1);
        rows.SetSorted(0);
        rows.Reverse();
    }
};

std::vector<int32_t> Rows(Model &model) {
    ZTKeyArr keys;
    EXPECT_EQ(model.GetAllRowKeys(keys), 0);
    return Keys(keys);
}

class MCData2Test : public testing::Test {
protected:
    void SetUp() override {
        model.SetListControl(&control);
        for (int32_t key : {11, 12, 13, 14, 15})
            ASSERT_EQ(model.AddRow(key), 0);
        control.log.clear();
    }
    Model model;
    listtest::RecordingListControl control;
};

TEST_F(MCData2Test, AddingKeepsEachKeyOnceAndReportsTheNewIndex) {
    EXPECT_EQ(model.AddRow(13), 0);
    EXPECT_EQ(model.AddRow(16), 0);
    EXPECT_EQ(Rows(model), (std::vector<int32_t>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(control.log, (std::vector<std::string>{"added 5"}));
    EXPECT_EQ(model.GetRowCount(), 6);
    EXPECT_EQ(model.GetRowKey(2), 13);
    EXPECT_EQ(model.GetRowKey(6), 0);
    EXPECT_EQ(model.GetRowKey(-1), 0);
    EXPECT_EQ(model.GetRowIndex(16), 5);
    EXPECT_EQ(model.GetRowIndex(99), -1);
}

TEST_F(MCData2Test, RemovingReportsTheIndexesAsTheRowsStoodAtEachRemoval) {
    EXPECT_EQ(model.RemoveRow(99), 0);
    EXPECT_TRUE(control.log.empty());
    EXPECT_EQ(model.RemoveRow(11), 0);
    EXPECT_EQ(model.RemoveRows(Arr({13, 99, 15})), 0);
    EXPECT_EQ(Rows(model), (std::vector<int32_t>{12, 14}));
    // 13 stood at 1 once 11 was gone, 15 at 2 once 13 was gone.
    EXPECT_EQ(control.log, (std::vector<std::string>{"removed 0", "removed 1 2"}));
    control.log.clear();
    EXPECT_EQ(model.RemoveRows(Arr({98, 99})), 0);
    EXPECT_TRUE(control.log.empty());
    model.ClearRows();
    EXPECT_EQ(model.GetRowCount(), 0);
    EXPECT_EQ(control.log, (std::vector<std::string>{"reload"}));
}

TEST_F(MCData2Test, KeysAndIndexesConvertOnceEachAndSkipWhatIsNotThere) {
    ZTKeyArr out = Arr({7});
    EXPECT_EQ(model.KeysToIndexes(Arr({14, 99, 11, 14}), out), 0);
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(model.IndexesToKeys(Arr({4, -1, 5, 1, 4}), out), 0);
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{15, 12}));
}

TEST_F(MCData2Test, MovedRowsGoBeforeTheTargetOneAfterTheOther) {
    struct Case {
        const char *name;
        int32_t target;
        std::vector<int32_t> indexes;
        std::vector<int32_t> rows;
    };
    const std::vector<Case> cases = {
        {"one row down", 3, {0}, {12, 13, 11, 14, 15}},
        {"one row up", 1, {4}, {11, 15, 12, 13, 14}},
        {"two rows to the front", 0, {3, 4}, {14, 15, 11, 12, 13}},
        {"to the end", 5, {1}, {11, 13, 14, 15, 12}},
        {"an index outside is skipped", 0, {9, 2}, {13, 11, 12, 14, 15}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Model fresh;
        for (int32_t key : {11, 12, 13, 14, 15})
            ASSERT_EQ(fresh.AddRow(key), 0);
        EXPECT_EQ(fresh.MoveRows(c.target, Arr(c.indexes)), 0);
        EXPECT_EQ(Rows(fresh), c.rows);
    }
}

TEST_F(MCData2Test, ResortKeepsTheSelectionOnTheSameRows) {
    control.selection = {0, 3};
    model.Resort();
    EXPECT_EQ(Rows(model), (std::vector<int32_t>{15, 14, 13, 12, 11}));
    EXPECT_EQ(control.log, (std::vector<std::string>{"reordered", "select"}));
    // 11 and 14 now stand at 4 and 1.
    EXPECT_EQ(control.selection, (std::vector<int32_t>{4, 1}));
    EXPECT_EQ(model.CanMoveRows(), 0);
    EXPECT_EQ(model.HeaderAcceptsClicks(), 1);
    model.m_rowMoving = 1;
    model.m_headerClicks = 0;
    EXPECT_EQ(model.CanMoveRows(), 1);
    EXPECT_EQ(model.HeaderAcceptsClicks(), 0);
}

TEST_F(MCData2Test, TypeAheadMatchesTheStartOfTheFirstColumnIgnoringCase) {
    // Without columns nothing matches; a column kept out of type-ahead is passed over.
    EXPECT_EQ(model.RowMatchesPrefix(ZTWString(u"ab"), 1), 0);
    ASSERT_EQ(model.AddColumnWithTitle(5, MCDataBas2::kColumnNoTypeAhead, ZTWString(u"Skipped"), 40, -1, -1), 0);
    ASSERT_EQ(model.AddColumnWithTitle(1, 1, ZTWString(u"Name"), 40, -1, -1), 0);
    EXPECT_EQ(model.RowMatchesPrefix(ZTWString(u"ab"), 0), 1);
    EXPECT_EQ(model.RowMatchesPrefix(ZTWString(u"abcd"), 0), 0);
    EXPECT_EQ(model.RowMatchesPrefix(ZTWString(u"ab"), 1), 0);
    EXPECT_EQ(model.RowMatchesPrefix(ZTWString(), 0), 0);
    // A row without text matches nothing.
    EXPECT_EQ(model.RowMatchesPrefix(ZTWString(u"a"), 2), 0);
}

} // namespace mc_data2_test

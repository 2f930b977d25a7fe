// The element-layout editor's component list: temporary keys for new rows, the stored keys taken
// back, the current row and the rows read back.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/rkpData.h"
#include "modules/raster/lists/RkpNamesListData.h"
#include "tests/base/core/list/RecordingListControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace rkp_names_list_test {

ZTObjArr Rows(const std::vector<int32_t> &keys) {
    ZTObjArr rows;
    for (int32_t key : keys) {
        rkpData row;
        row.rkpkeyi = key;
        row.rkprafkeyi = 0;
        EXPECT_EQ(rows.Add(row), 0);
    }
    return rows;
}

std::vector<int32_t> Keys(const RkpNamesListData &list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.GetComponentCount(); ++i)
        out.push_back(list.GetComponent(i)->rkpkeyi);
    return out;
}

TEST(RkpNamesListDataTest, NewRowsGetTemporaryKeysUntilTheStoredOnesAreTaken) {
    RkpNamesListData list(nullptr, Rows({0, 77, 0}));
    // A row handed in with key 0 gets minus its one-based position: row 0 becomes -1 and row 2
    // becomes -3. The stored row 77 still takes up a position, so no row gets -2.
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{-1, 77, -3}));
    EXPECT_EQ(list.FindRow(rkpKeyObj(-3)), 2);
    EXPECT_EQ(list.FindRow(rkpKeyObj(5)), -1);
    EXPECT_FALSE(list.HasLogoRows());

    // Two keys for three rows are refused with -1 and nothing is taken; a partial take would pair
    // stored keys with the wrong rows.
    EXPECT_EQ(list.TakeKeys(Rows({1, 2})), -1);
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{-1, 77, -3}));
    ZTObjArr stored = Rows({501, 77, 503});
    // The stored rows bring back more than their keys: the 9 set here has to turn up in component
    // 0.
    static_cast<rkpData *>(stored.GetAt(0))->rkprafkeyi = 9;
    ASSERT_EQ(list.TakeKeys(stored), 0);
    EXPECT_EQ(Keys(list), (std::vector<int32_t>{501, 77, 503}));
    EXPECT_EQ(list.GetComponent(0)->rkprafkeyi, 9);

    listtest::RecordingListControl control;
    list.SetListControl(&control);
    ASSERT_EQ(list.CreateColumns(), 0);
    ASSERT_EQ(list.Fill(), 0);
    EXPECT_EQ(control.selection, (std::vector<int32_t>{0}));
    ASSERT_NE(list.GetCurrentRow(), nullptr);
    EXPECT_EQ(list.GetCurrentRow()->rkpkeyi, 501);
    // The current row needs a selection of exactly one. With rows 0 and 1 selected there is none,
    // and the logo check then answers false.
    control.selection = {0, 1};
    EXPECT_EQ(list.GetCurrentRow(), nullptr);
    EXPECT_FALSE(list.CheckLogoRows(1)) << "no current row";

    ZTObjArr back;
    ASSERT_EQ(list.GetRows(back), 0);
    EXPECT_EQ(back.GetCount(), 3);
}

} // namespace rkp_names_list_test

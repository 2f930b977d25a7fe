// The one-column key under a chosen class id: its row-class answers, clones and new instances.
#include "db/LongKeyObj.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"

#include <gtest/gtest.h>

#include <memory>

namespace long_key_obj_test {

TEST(LongKeyObjTest, ClassIdValueAndColumn) {
    struct Case {
        LongKeyObj key;
        int32_t classId, value;
    };
    const Case cases[] = {
        {LongKeyObj(5), 9041, 5},
        {LongKeyObj(5, 4711), 4711, 5},
        {LongKeyObj(-3, 12), 12, -3},
        {LongKeyObj(), 9041, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.key.GetClassId(), c.classId);
        EXPECT_EQ(c.key.Hash(), c.value);
        EXPECT_EQ(c.key.ColumnCount(), 1);
        EXPECT_EQ(c.key.ColumnType(0), SQL_BIND_INT);
        EXPECT_STREQ(c.key.ColumnName(0).GetText(), "keyi");
        EXPECT_EQ(c.key.ColumnFlags(0), ZTCOL_KEY);
        ASSERT_NE(c.key.ColumnAddress(0), nullptr);
        EXPECT_EQ(*static_cast<const int32_t *>(c.key.ColumnAddress(0)), c.value);
        // Nothing past the one column.
        EXPECT_EQ(c.key.ColumnAddress(1), nullptr);
        EXPECT_EQ(c.key.ColumnType(1), 0);
        EXPECT_EQ(c.key.ColumnFlags(1), 0);
        EXPECT_EQ(c.key.NewKeyObj(), nullptr);
    }
}

TEST(LongKeyObjTest, CloneNewInstanceAndClear) {
    LongKeyObj key(77, 4711);
    std::unique_ptr<LongKeyObj> clone(key.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetClassId(), 4711);
    EXPECT_EQ(clone->Hash(), 77);
    std::unique_ptr<ZTDataSet2> fresh(key.NewInstance());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetClassId(), 4711);
    EXPECT_EQ(fresh->Hash(), 0);
    // Writing through the column address is the key's value.
    *static_cast<int32_t *>(key.ColumnAddress(0)) = 12;
    EXPECT_EQ(key.Hash(), 12);
    key.Clear();
    EXPECT_EQ(key.Hash(), 0);
    EXPECT_EQ(key.GetClassId(), 4711);
    LongKeyObj assigned;
    assigned = *clone;
    EXPECT_EQ(assigned.GetClassId(), 4711);
    EXPECT_EQ(assigned.Hash(), 77);
}

} // namespace long_key_obj_test

// The stacking bookkeeping: items filed under their parents in descending order of their values,
// and the item behind which a new one with a given value goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxBehindHelper.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/support/ScopedSlot.h"

namespace ix_behind_helper_test {

constexpr uintptr_t kDb = 0x1000;
// Items 100..199 lie in parent 1, 200..299 in parent 2; item 666 has a name that cannot be read.
constexpr int64_t kUnreadable = 666;
constexpr int32_t kNameError = 0x90005;

IxUIDRef Item(int64_t id) {
    return IxUIDRef(kDb, id);
}

void ParentOf(IxUIDRef &parent, const IxUIDRef &item) {
    parent = IxUIDRef(kDb, item.GetId() / 100);
}

int32_t NameOf(const IxUIDRef &item, const IxUIDRef *, ZTWString &name) {
    if (item.GetId() == kUnreadable)
        return kNameError;
    name = ZTWString(u"box");
    return 0;
}

IxLayObjUtilsHost Host() {
    IxLayObjUtilsHost host;
    host.getParentItem = &ParentOf;
    host.getBoxName = &NameOf;
    return host;
}

struct Placed {
    int64_t item;
    int32_t value;
};

TEST(IxBehindHelperTest, ItemsAreFoundBehindTheSmallestValueNotBelowTheAskedOne) {
    testsupport::ScopedSlot<IxLayObjUtilsHost> slot{IxLayObjUtilsHostSlot, Host};
    IxBehindHelper helper;
    // Parent 1 gets 5, 9, 7 (kept 9, 7, 5); parent 2 its own values in between.
    const std::vector<Placed> placed = {{101, 5}, {201, 8}, {102, 9}, {202, 3}, {103, 7}};
    for (const Placed &p : placed)
        ASSERT_EQ(helper.Add(Item(p.item), p.value), 0);

    struct Case {
        int64_t parent;
        int32_t value;
        int64_t expected; // 0: the null handle
    };
    const Case cases[] = {
        {1, 6, 103}, {1, 7, 103}, {1, 5, 101}, {1, 0, 101}, {1, 8, 102}, {1, 9, 102},
        {1, 10, 0},  {2, 6, 201}, {2, 3, 202}, {2, 9, 0},   {3, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "parent " << c.parent << " value " << c.value);
        const IxUIDRef found = helper.GetBehind(IxUIDRef(kDb, c.parent), c.value);
        if (c.expected == 0)
            EXPECT_TRUE(found.IsNull());
        else
            EXPECT_EQ(found, Item(c.expected));
    }
}

TEST(IxBehindHelperTest, AmongEqualValuesTheFirstAddedIsAnswered) {
    testsupport::ScopedSlot<IxLayObjUtilsHost> slot{IxLayObjUtilsHostSlot, Host};
    IxBehindHelper helper;
    for (int64_t id : {101, 102, 103})
        ASSERT_EQ(helper.Add(Item(id), 0x7FFFFFFF), 0);
    EXPECT_EQ(helper.GetBehind(IxUIDRef(kDb, 1), 0x7FFFFFFF), Item(101));
    EXPECT_EQ(helper.GetBehind(IxUIDRef(kDb, 1), 0), Item(101));
}

TEST(IxBehindHelperTest, NullItemsAreIgnoredAndANameThatCannotBeReadIsAnError) {
    testsupport::ScopedSlot<IxLayObjUtilsHost> slot{IxLayObjUtilsHostSlot, Host};
    IxBehindHelper helper;
    EXPECT_EQ(helper.Add(IxUIDRef(), 4), 0);
    EXPECT_TRUE(helper.GetBehind(IxUIDRef(), 0).IsNull());
    EXPECT_EQ(helper.Add(Item(kUnreadable), 4), kNameError);
    EXPECT_TRUE(helper.GetBehind(IxUIDRef(kDb, 6), 0).IsNull());
    // The failed item left nothing behind that later ones would be found by.
    ASSERT_EQ(helper.Add(Item(601), 2), 0);
    EXPECT_EQ(helper.GetBehind(IxUIDRef(kDb, 6), 0), Item(601));
    EXPECT_TRUE(helper.GetBehind(IxUIDRef(kDb, 6), 3).IsNull());
}

} // namespace ix_behind_helper_test

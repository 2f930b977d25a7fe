#include "base/core/container/LBArray64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace lb_array64_test {

std::vector<int64_t> Keys(const LBArray64 &l) {
    std::vector<int64_t> v;
    for (int32_t i = 0; i < l.GetCount(); ++i)
        v.push_back(l.GetKeyAt(i));
    return v;
}

void AddKeys(LBArray64 &l, const std::vector<int64_t> &keys) {
    for (int64_t k : keys)
        ASSERT_EQ(l.Add(ZTWStringFromInt64(k), k), 0);
}

TEST(LBArray64Test, KeysOrderAsSigned64BitNumbers) {
    const std::vector<int64_t> keys{4294967296LL, -1, INT64_MAX, 1, INT64_MIN, 0, -4294967296LL};
    const std::vector<int64_t> ascending{INT64_MIN, -4294967296LL, -1, 0, 1, 4294967296LL, INT64_MAX};
    const std::vector<int64_t> descending(ascending.rbegin(), ascending.rend());
    struct Case {
        int32_t kind;
        const std::vector<int64_t> *want;
    };
    for (const Case &c : {Case{1, &ascending}, Case{2, &descending}}) {
        LBArray64 l;
        ASSERT_EQ(l.SetSortKind(c.kind), 0);
        AddKeys(l, keys);
        EXPECT_EQ(Keys(l), *c.want) << c.kind;
        for (size_t i = 0; i < c.want->size(); ++i)
            EXPECT_EQ(l.FindKey((*c.want)[i]), static_cast<int32_t>(i)) << c.kind;
        EXPECT_EQ(l.FindKey(2), -1);
    }
}

TEST(LBArray64Test, UnsortedFindKeyComparesBothHalves) {
    LBArray64 l;
    AddKeys(l, {1, 4294967297LL, 1LL << 32, 1});
    EXPECT_EQ(l.FindKey(1), 3);
    EXPECT_EQ(l.FindKey(4294967297LL), 1);
    EXPECT_EQ(l.FindKey(1LL << 32), 2);
    EXPECT_EQ(l.FindKey(0), -1);
    EXPECT_EQ(l.FindKey(4294967298LL), -1);
}

TEST(LBArray64Test, InsertTextSortCopyAndRemove) {
    LBArray64 l;
    ASSERT_EQ(l.Add(ZTWString(u"b"), 10), 0);
    ASSERT_EQ(l.Add(ZTWString(u"c"), 30), 0);
    ASSERT_EQ(l.InsertAt(0, ZTWString(u"a"), 20), 0);
    EXPECT_EQ(l.SortByText(0), 0);
    EXPECT_EQ(Keys(l), (std::vector<int64_t>{20, 10, 30}));
    EXPECT_TRUE(*l.GetTextAt(0) == ZTWString(u"a"));

    _LB64EntComp byKey;
    byKey.kind = 1;
    EXPECT_EQ(l.FindEntry(ZTWString(), 30, &byKey), 2);

    LBArray64 copy;
    ASSERT_EQ(copy.CopyFrom(l), 0);
    EXPECT_EQ(Keys(copy), (std::vector<int64_t>{20, 10, 30}));
    EXPECT_EQ(LBArrayRemoveAt(copy, 0), 0);
    EXPECT_EQ(Keys(copy), (std::vector<int64_t>{10, 30}));
    EXPECT_EQ(Keys(l), (std::vector<int64_t>{20, 10, 30}));

    ASSERT_EQ(copy.Reset(0), 0);
    EXPECT_EQ(copy.GetCount(), 0);
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(copy.CopyFrom(l), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(copy.GetCount(), 0);
}

} // namespace lb_array64_test

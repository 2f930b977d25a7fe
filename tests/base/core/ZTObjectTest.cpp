#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"

#include <gtest/gtest.h>

namespace zt_object_test {

class Probe : public ZTUnknown {
public:
    explicit Probe(int32_t hash = 0) : m_hash(hash) {}
    int32_t GetClassId() const override { return 42; }
    ZTObject* Clone() const override { return new Probe(m_hash); }
    int32_t HashValue() const override { return m_hash; }
    ZTUnknown* QueryInterface(int32_t id) override { return id == 42 ? this : nullptr; }

private:
    int32_t m_hash;
};

TEST(ZTObject, HashWidensWithSign) {
    Probe neg(-1), pos(7);
    EXPECT_EQ(neg.Hash(), -1);
    EXPECT_EQ(neg.Hash64(), int64_t(-1));
    EXPECT_EQ(pos.Hash64(), 7);
}

TEST(ZTObject, DefaultCompareIsAddressOrder) {
    Probe objs[2];
    EXPECT_EQ(objs[0].Compare(objs[0]), 0);
    EXPECT_TRUE(objs[0].IsEqual(objs[0]));
    EXPECT_EQ(objs[0].Compare(objs[1]), -1);
    EXPECT_EQ(objs[1].Compare(objs[0]), 1);
    EXPECT_FALSE(objs[1].IsEqual(objs[0]));
}

TEST(ZTUnknown, CountNeverNegativeAndNeverDeletes) {
    Probe p;
    p.AddRef();
    p.AddRef();
    EXPECT_EQ(p.Release(), 0);
    EXPECT_EQ(p.Release(), 1);
    EXPECT_EQ(p.Release(), 1);
    EXPECT_EQ(p.GetCount(), 0);

    for (int i = 0; i < 3; ++i)
        p.AddRef();
    EXPECT_EQ(p.DecrementCount(5), 1);
    EXPECT_EQ(p.GetCount(), 0);
}

TEST(ZTUnknown, CopyStartsWithFreshCount) {
    Probe p;
    p.AddRef();
    Probe q(p);
    EXPECT_EQ(q.GetCount(), 0);
}

} // namespace zt_object_test

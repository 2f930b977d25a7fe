// The template copy manager's frame: made at login under its interface id, the key maps of one
// copy, a caller's borrowed component-template map, and key mappings in any number.
#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"
#include "managers/proxies/CopyDocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Memory.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace copy_doc_template_frame_test {

struct Pair {
    int32_t oldKey;
    int32_t newKey;
};

std::unique_ptr<ZTDynArr> Pairs(const std::vector<Pair> &pairs) {
    auto out = std::make_unique<ZTDynArr>(static_cast<int32_t>(sizeof(Pair)), 0);
    for (const Pair &p : pairs)
        EXPECT_EQ(out->Add(&p), 0);
    return out;
}

int32_t Mapped(CopyDocTemplateMgrImpl &mgr, int32_t keyClass, int32_t oldKey) {
    ZTKeyValueMap *map = nullptr;
    EXPECT_EQ(mgr.GetKeyMap(keyClass, map), 0);
    int32_t value = 0;
    return map && map->Lookup(oldKey, value) ? value : 0;
}

class CopyDocTemplateFrameTest : public demosession::EditorSession {};

TEST_F(CopyDocTemplateFrameTest, LoginMakesTheManagerAndItsProxyReachesIt) {
    auto *made = MadeManager<CopyDocTemplateMgrImpl>(ICopyDocTemplateMgr::kInterfaceId);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->HoldsKeyMaps());

    CopyDocTemplateMgr proxy(factory);
    ASSERT_TRUE(proxy.IsAttached());
    ASSERT_EQ(proxy.PrepareCopy(1, 0, 1, 0, nullptr), 0);
    for (int32_t keyClass : CopyDocTemplateMgrImpl::kKeyMapClasses) {
        ZTKeyValueMap *map = nullptr;
        EXPECT_EQ(made->GetKeyMap(keyClass, map), 0);
        EXPECT_NE(map, nullptr) << keyClass;
    }
    made->ReleaseKeyMaps();
    EXPECT_FALSE(made->HoldsKeyMaps());

    std::unique_ptr<ZTObject> clone(made->Clone());
    ASSERT_NE(dynamic_cast<CopyDocTemplateMgrImpl *>(clone.get()), nullptr);
    EXPECT_EQ(static_cast<CopyDocTemplateMgrImpl *>(clone.get())->Registry(), made->Registry());
}

TEST(CopyDocTemplateKeyMaps, OnlyTheEightKeyClassesHaveMaps) {
    CopyDocTemplateMgrImpl mgr(nullptr);
    const struct {
        int32_t keyClass;
        bool mapped;
    } cases[] = {{3189, true}, {3352, true}, {3340, true},  {3332, true},  {3140, true}, {3274, true},
                 {3291, true}, {3278, true}, {3188, false}, {3049, false}, {0, false},   {-3189, false}};
    for (const auto &c : cases) {
        ZTKeyValueMap *map = reinterpret_cast<ZTKeyValueMap *>(&mgr); // overwritten either way
        EXPECT_EQ(mgr.GetKeyMap(c.keyClass, map), 0) << c.keyClass;
        EXPECT_EQ(map != nullptr, c.mapped) << c.keyClass;
        if (c.mapped) {
            ZTKeyValueMap *again = nullptr;
            ZTDiscard(mgr.GetKeyMap(c.keyClass, again),
                      "the test reads the map again; the answer is not what it checks");
            EXPECT_EQ(again, map) << "one map per class";
        }
    }
}

TEST(CopyDocTemplateKeyMaps, MappingsSetInOrderLaterPairsWinAndOtherClassesChangeNothing) {
    CopyDocTemplateMgrImpl mgr(nullptr);
    ASSERT_EQ(mgr.PrepareCopy(0, 0, 0, 0, nullptr), 0);
    auto pairs = Pairs({{10, 100}, {11, 110}, {10, 101}});
    ASSERT_EQ(mgr.AddKeyMappings(3278, *pairs), 0);
    EXPECT_EQ(Mapped(mgr, 3278, 10), 101);
    EXPECT_EQ(Mapped(mgr, 3278, 11), 110);
    EXPECT_EQ(Mapped(mgr, 3189, 10), 0) << "maps are per key class";

    // A row class, not a key class: no map, no change, no error.
    ASSERT_EQ(mgr.AddKeyMappings(3277, *pairs), 0);
    EXPECT_FALSE(mgr.HoldsKeyMaps() && Mapped(mgr, 3277, 10) != 0);

    // A pair array of the wrong item size is refused rather than read past its items.
    ZTDynArr narrow(2, 0);
    const int16_t item = 7;
    narrow.Add(&item);
    EXPECT_EQ(mgr.AddKeyMappings(3189, narrow), VESKNGERR_KEY_PAIRS_INVALID);
}

// More pairs than a 16-bit index reaches: every one of them is taken.
TEST(CopyDocTemplateKeyMaps, MappingsTakeAnyNumberOfPairs) {
    CopyDocTemplateMgrImpl mgr(nullptr);
    std::vector<Pair> many;
    for (int32_t k = 1; k <= 70000; ++k)
        many.push_back({k, k + 1000000});
    auto pairs = Pairs(many);
    ASSERT_EQ(mgr.AddKeyMappings(3189, *pairs), 0);
    ZTKeyValueMap *map = nullptr;
    ASSERT_EQ(mgr.GetKeyMap(3189, map), 0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetCount(), 70000);
    for (int32_t k : {1, 65535, 65536, 65537, 70000})
        EXPECT_EQ(Mapped(mgr, 3189, k), k + 1000000) << k;
}

// A caller's map serves the copy as the kyp map and survives the release of the maps.
TEST(CopyDocTemplateKeyMaps, BorrowedTemplateMapIsUsedAndNeverDeleted) {
    ZTKeyValueMap callers;
    ASSERT_EQ(callers.Set(5, 50), 0);
    {
        CopyDocTemplateMgrImpl mgr(nullptr);
        ASSERT_EQ(mgr.PrepareCopy(0, 0, 0, 0, &callers), 0);
        ZTKeyValueMap *map = nullptr;
        ASSERT_EQ(mgr.GetKeyMap(3189, map), 0);
        EXPECT_EQ(map, &callers);
        auto pairs = Pairs({{6, 60}});
        ASSERT_EQ(mgr.AddKeyMappings(3189, *pairs), 0);
        mgr.ReleaseKeyMaps();
        EXPECT_FALSE(mgr.HoldsKeyMaps());

        // The next preparation without a map owns a fresh one again.
        ASSERT_EQ(mgr.PrepareCopy(0, 0, 0, 0, nullptr), 0);
        ASSERT_EQ(mgr.GetKeyMap(3189, map), 0);
        EXPECT_NE(map, &callers);
        EXPECT_EQ(map->GetCount(), 0);
        // Still borrowed at destruction: the destructor must not delete it either.
        ASSERT_EQ(mgr.PrepareCopy(0, 0, 0, 0, &callers), 0);
    }
    int32_t value = 0;
    EXPECT_EQ(callers.Lookup(6, value), 1);
    EXPECT_EQ(value, 60);
    EXPECT_EQ(callers.Lookup(5, value), 1);
}

// A map that cannot be made: the error comes back and no map is left, the borrowed one stays.
TEST(CopyDocTemplateKeyMaps, FailedPreparationLeavesNoMaps) {
    ZTKeyValueMap callers;
    for (long ok : {0L, 1L, 3L}) {
        CopyDocTemplateMgrImpl mgr(nullptr);
        int32_t rc = 0;
        {
            psys::ScopedAllocFailure failing(ok);
            rc = mgr.PrepareCopy(1, 1, 1, 1, ok == 1 ? &callers : nullptr);
        }
        EXPECT_EQ(rc, ZTErr::ALLOCERR) << ok;
        EXPECT_FALSE(mgr.HoldsKeyMaps()) << ok;
    }
    EXPECT_EQ(callers.Set(1, 2), 0) << "the caller's map is still whole";
}

} // namespace copy_doc_template_frame_test

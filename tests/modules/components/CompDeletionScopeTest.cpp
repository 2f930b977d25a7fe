// Which keys a deletion from the element list takes: every project-variant copy of a local
// component or the given keys only, a global key ruling out the current-variant choice, each key
// once, and on every path only the keys the delete right lets through, the others refused.
#include "datamodel/komData.h"
#include "modules/compui/CompDeletionScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace comp_deletion_scope_test {

using Key = std::pair<int32_t, int32_t>;
using Keys = std::vector<Key>;

ZTObjArr ArrOf(const Keys &keys) {
    ZTObjArr out;
    for (const Key &k : keys)
        EXPECT_EQ(out.Add(komKeyObj(k.first, k.second)), 0);
    return out;
}
Keys KeysOf(const ZTObjArr &arr) {
    Keys out;
    for (int32_t i = 0; i < arr.GetCount(); ++i) {
        const auto &k = static_cast<const komKeyObj &>(*arr.GetAt(i));
        out.emplace_back(k.komkeyi, k.komkavkeyi);
    }
    return out;
}

// Component 10 in variants 1 and 2, 11 in variant 1 only; 20 is global. The user may not delete
// the global component nor the copy of 10 in variant 2.
const std::map<int32_t, Keys> kCopies = {{10, {{10, 1}, {10, 2}}}, {11, {{11, 1}}}};
const Keys kRefusedByRights = {{20, 0}, {10, 2}};

int32_t CopiesOf(int32_t komkeyi, ZTObjArr &copies) {
    auto it = kCopies.find(komkeyi);
    if (it == kCopies.end())
        return 0xE0047;
    return copies.CopyFrom(ArrOf(it->second));
}
int32_t Rights(const ZTObjArr &keys, ZTObjArr &allowed) {
    for (const Key &k : KeysOf(keys))
        if (std::find(kRefusedByRights.begin(), kRefusedByRights.end(), k) == kRefusedByRights.end())
            EXPECT_EQ(allowed.Add(komKeyObj(k.first, k.second)), 0);
    return 0;
}

TEST(CompDeletionScopeTest, TheScopeDecidesTheListAndTheRightsHoldOnEveryPath) {
    struct Case {
        const char *name;
        Keys given;
        Keys list;
        int32_t flags;
        int32_t choice;
        Keys deletable, refused;
    } cases[] = {
        {"copies in all variants", {{10, 1}}, {{10, 1}, {10, 2}}, 0x107, 1, {{10, 1}}, {{10, 2}}},
        {"current variant only is checked as well", {{10, 2}}, {{10, 1}, {10, 2}}, 0x107, 2, {}, {{10, 2}}},
        {"current variant only takes the given key", {{10, 1}}, {{10, 1}, {10, 2}}, 0x107, 2, {{10, 1}}, {}},
        {"one copy only", {{11, 1}}, {{11, 1}}, 0x106, 1, {{11, 1}}, {}},
        {"a global key rules out the current variant",
         {{20, 0}, {11, 1}},
         {{20, 0}, {11, 1}},
         0x105,
         1,
         {{11, 1}},
         {{20, 0}}},
        {"a copy reached twice is deleted once",
         {{10, 1}, {10, 2}, {11, 1}},
         {{10, 1}, {10, 2}, {11, 1}},
         0x107,
         1,
         {{10, 1}, {11, 1}},
         {{10, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ZTObjArr given = ArrOf(c.given);
        CompDeletionScope scope;
        ASSERT_EQ(scope.Build(given, CopiesOf), 0);
        EXPECT_EQ(KeysOf(scope.GetKeys()), c.list);
        EXPECT_EQ(scope.DialogFlags(), c.flags);
        ZTObjArr deletable, refused;
        ASSERT_EQ(scope.Choose(c.choice, given, Rights, deletable, refused), 0);
        EXPECT_EQ(KeysOf(deletable), c.deletable);
        EXPECT_EQ(KeysOf(refused), c.refused);
    }
}

// A failing copy list ends the deletion with its error and nothing listed; a failing rights answer
// deletes nothing.
TEST(CompDeletionScopeTest, AFailingStepLeavesNothingToDelete) {
    CompDeletionScope scope;
    EXPECT_EQ(scope.Build(ArrOf({{11, 1}, {99, 1}}), CopiesOf), 0xE0047);
    EXPECT_EQ(scope.GetKeys().GetCount(), 0);
    EXPECT_FALSE(scope.HasSeveralVariants());

    ASSERT_EQ(scope.Build(ArrOf({{10, 1}}), CopiesOf), 0);
    ZTObjArr deletable, refused;
    EXPECT_EQ(scope.Choose(
                  1, ArrOf({{10, 1}}), [](const ZTObjArr &, ZTObjArr &) { return 0x70019; }, deletable, refused),
              0x70019);
    EXPECT_EQ(deletable.GetCount(), 0);
    EXPECT_EQ(refused.GetCount(), 0);
}

} // namespace comp_deletion_scope_test

// Whether duplicating from the element list asks the variant scope and then runs: global keys need
// no question, a single local copy is duplicated without one when the create right holds, several
// copies ask with the all-variants choice only under the global right, and a cancelled question
// still duplicates the global keys in their own scope.
#include "datamodel/komData.h"
#include "modules/compui/CompDuplicationScope.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace comp_duplication_scope_test {

using Key = std::pair<int32_t, int32_t>;

ZTObjArr ArrOf(const std::vector<Key> &keys) {
    ZTObjArr out;
    for (const Key &k : keys)
        EXPECT_EQ(out.Add(komKeyObj(k.first, k.second)), 0);
    return out;
}

// Component 10 has copies in variants 1 and 2, component 11 only in variant 1; 20 is global.
int32_t CopiesOf(int32_t komkeyi, ZTObjArr &copies) {
    if (komkeyi == 10)
        return copies.CopyFrom(ArrOf({{10, 1}, {10, 2}}));
    if (komkeyi == 11)
        return copies.CopyFrom(ArrOf({{11, 1}}));
    return 0xE0047;
}

TEST(CompDuplicationScopeTest, TheCopiesAndTheCreateRightsDecideTheQuestionAndTheRun) {
    struct Case {
        const char *name;
        std::vector<Key> given;
        int32_t local, global; // the create rights
        bool dialog;
        int32_t flags;
        bool confirmed;
        int32_t choice;
        bool run;
        int32_t allVariants;
    } cases[] = {
        {"global keys only", {{20, 0}}, 0, 0, false, 0x142, false, 0, true, 0},
        {"one local copy", {{11, 1}}, 1, 0, false, 0x142, false, 0, true, 0},
        {"one local copy without the right", {{11, 1}}, 0, 0, false, 0x142, false, 0, false, 0},
        {"several copies, all variants", {{10, 1}}, 1, 1, true, 0x143, true, 1, true, 1},
        {"several copies, current variant", {{10, 1}}, 1, 1, true, 0x143, true, 2, true, 0},
        {"several copies without the global right", {{10, 1}}, 1, 0, true, 0x142, true, 2, true, 0},
        {"several copies, cancelled", {{10, 1}}, 1, 1, true, 0x143, false, 0, false, 0},
        {"cancelled with a global key", {{10, 1}, {20, 0}}, 1, 1, true, 0x143, false, 0, true, 0},
        {"several copies without the create right", {{10, 1}}, 0, 1, false, 0x143, false, 0, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CompDuplicationScope scope;
        ASSERT_EQ(scope.Build(ArrOf(c.given), CopiesOf,
                              [&c](int32_t &global) {
                                  global = c.global;
                                  return c.local;
                              }),
                  0);
        EXPECT_EQ(scope.NeedsDialog(), c.dialog);
        EXPECT_EQ(scope.DialogFlags(), c.flags);
        bool run = !c.run;
        int32_t allVariants = -1;
        scope.Decide(c.confirmed, c.choice, run, allVariants);
        EXPECT_EQ(run, c.run);
        EXPECT_EQ(allVariants, c.allVariants);
    }
}

TEST(CompDuplicationScopeTest, AFailingCopyListEndsTheDecisionWithItsError) {
    CompDuplicationScope scope;
    EXPECT_EQ(scope.Build(ArrOf({{99, 1}}), CopiesOf, [](int32_t &global) {
        global = 1;
        return 1;
    }),
              0xE0047);
    EXPECT_FALSE(scope.NeedsDialog());
}

} // namespace comp_duplication_scope_test

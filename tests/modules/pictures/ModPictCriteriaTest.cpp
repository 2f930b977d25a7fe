// The module's criterion value list: keys from "name,key" values, positions for the others,
// sorted by text together with what the list held.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "modules/pictures/ModPict.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mod_pict_criteria_test {

// Checks how criterion values are merged into a list that already has entries, and what the module
// answers without a connector. Entries turns a list into key and text pairs in list order, so one
// comparison covers keys, texts and sorting.
std::vector<std::pair<int32_t, std::string>> Entries(const LBArray2 &list) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), testsupport::Narrow(*list.GetTextAt(i), 65001));
    return out;
}

TEST(ModPictCriteria, ValuesGiveTheirKeysOrPositionsAndAreSortedWithTheList) {
    const struct {
        const char *name;
        std::vector<const char16_t *> values;
        std::vector<std::pair<int32_t, std::string>> expected;
    } cases[] = {
        {"name and key", {u"Photo,12"}, {{5, "existing"}, {12, "Photo"}}},
        {"three fields keep the whole value", {u"A,B,C"}, {{1, "A,B,C"}, {5, "existing"}}},
        {"a key that is no number", {u"Photo,x"}, {{5, "existing"}, {0, "Photo"}}},
        {"positions count from one, case ignored in the order",
         {u"zebra", u"Apple,3", u"mango"},
         {{3, "Apple"}, {5, "existing"}, {3, "mango"}, {1, "zebra"}}},
        {"nothing", {}, {{5, "existing"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LBArray2 list;
        // The entry with key 5 is there beforehand to show that new values are added to it and
        // sorted around it.
        ASSERT_EQ(list.Add(ZTWString(u"existing"), 5), 0);
        ZTWStrArr values;
        for (const char16_t *v : c.values)
            ASSERT_EQ(values.Add(ZTWString(v)), 0);
        // For "zebra", "Apple,3", "mango" the keys are 1, 3 and 3: Apple brings its own, while the
        // others take their place in the input. Two entries may therefore share a key.
        ASSERT_EQ(ModPict::AddCriterionValues(values, list), 0);
        EXPECT_EQ(Entries(list), c.expected);
    }
}

// No application is set, so the module has no connector to ask; it reports success, leaves the
// list alone and treats even a null image as visible.
TEST(ModPictCriteria, WithoutAConnectorTheListStaysAndEveryImageIsVisible) {
    ModPict module;
    LBArray2 list;
    ASSERT_EQ(list.Add(ZTWString(u"kept"), 9), 0);
    EXPECT_EQ(module.GetCriterionValueList(list, 0), 0);
    EXPECT_EQ(Entries(list), (std::vector<std::pair<int32_t, std::string>>{{9, "kept"}}));
    EXPECT_TRUE(module.IsImageVisible(nullptr));
}

} // namespace mod_pict_criteria_test

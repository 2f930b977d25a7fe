// The rules of the automatic grouping without a host: the kinds a configuration value names, and
// which candidates of an element share a group (name up to the first "_", a picture's image key)
// on one layer.
#include "base/core/container/ZTKeyArr.h"
#include "modules/compcmds/AutoGroupRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace auto_group_rules_test {

std::vector<int32_t> Kinds(const char16_t *value) {
    ZTKeyArr kinds;
    EXPECT_EQ(ParseAutoGroupKinds(ZTWString(value), kinds), 0);
    std::vector<int32_t> out;
    for (int32_t i = 0; i < kinds.GetCount(); ++i)
        out.push_back(kinds.GetAt(i));
    return out;
}

TEST(AutoGroupRules, OnlyExactFieldsOneToFiveNameKindsEachOnce) {
    const struct {
        const char16_t *value;
        std::vector<int32_t> kinds;
    } cases[] = {
        {u"", {}},
        {u"1,3", {1, 3}},
        {u"2,2,5", {2, 5}},
        {u"0,6,7,12, 1,x", {}},
        {u"4,,1,", {4, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::u16string(c.value).size());
        EXPECT_EQ(Kinds(c.value), c.kinds);
    }
}

AutoGroupCandidate Candidate(int32_t component, int32_t element, int64_t layer, const char16_t *name,
                             int32_t link = 0) {
    AutoGroupCandidate c;
    c.component = component;
    c.element = element;
    c.layer = IxUIDRef(1, layer);
    c.name = ZTWString(name);
    c.link = link;
    return c;
}

// The components of each set, in candidate order.
std::vector<std::vector<int32_t>> Sets(const std::vector<AutoGroupCandidate> &candidates, int32_t kind) {
    std::vector<std::vector<int32_t>> out;
    for (const auto &set : AutoGroupSets(candidates, kind)) {
        out.emplace_back();
        for (size_t i : set)
            out.back().push_back(candidates[i].component);
    }
    return out;
}

// "A_1" and "A_2" (and a plain "A") share a group; "B" alone stays ungrouped; another element's
// "A_3" groups only with its own element's; a candidate on another layer falls out of the group.
TEST(AutoGroupRules, NamesUpToTheFirstUnderscoreGroupPerElementAndLayer) {
    const std::vector<AutoGroupCandidate> candidates = {
        Candidate(1, 10, 7, u"A_1"), Candidate(2, 10, 7, u"B"),     Candidate(3, 10, 7, u"A_2"),
        Candidate(4, 10, 7, u"A"),   Candidate(5, 20, 7, u"A_3"),   Candidate(6, 20, 7, u"A_4_x"),
        Candidate(7, 10, 8, u"A_9"), Candidate(8, 10, 7, u"AB_1"),  Candidate(9, 20, 9, u"C_1"),
        Candidate(10, 20, 8, u"C_2"),
    };
    EXPECT_EQ(Sets(candidates, 2), (std::vector<std::vector<int32_t>>{{1, 3, 4}, {5, 6}}));
}

// Pictures group by their image key, whatever their names say.
TEST(AutoGroupRules, PicturesGroupByImageKey) {
    const std::vector<AutoGroupCandidate> candidates = {
        Candidate(1, 10, 7, u"A_1", 500), Candidate(2, 10, 7, u"A_2", 501), Candidate(3, 10, 7, u"Z", 500),
        Candidate(4, 10, 7, u"Y", 501),   Candidate(5, 10, 7, u"X", 502),
    };
    EXPECT_EQ(Sets(candidates, 3), (std::vector<std::vector<int32_t>>{{1, 3}, {2, 4}}));
}

} // namespace auto_group_rules_test

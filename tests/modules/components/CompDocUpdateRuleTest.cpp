// The keep-or-remove order of the document update's component step, case by case.
#include "modules/components/CompDocUpdateRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace comp_doc_update_rule_test {

using Verdict = CompDocUpdateRule::Verdict;
using Facts = CompDocUpdateRule::Facts;

struct Case {
    const char *name;
    Facts facts; // variant file, found, komspes bit 0, variant matches template, placed here, preserve
    Verdict verdict;
};

TEST(CompDocUpdateRuleTest, TheFirstRuleThatAppliesDecides) {
    const std::vector<Case> cases = {
        {"no variant document: everything stays, even what is not found", {0, 0, 1, 0, 0, 0}, Verdict::Keep},
        {"komspes bit 0 goes", {1, 1, 1, 1, 1, 1}, Verdict::Remove},
        {"not found while the variant does not match", {1, 0, 0, 0, 0, 1}, Verdict::Remove},
        {"found while the variant does not match, another document's", {1, 1, 0, 0, 0, 0}, Verdict::Keep},
        {"not found while the variant matches, even preserved", {1, 0, 0, 1, 0, 1}, Verdict::Remove},
        {"placed in this document", {1, 1, 0, 1, 1, 0}, Verdict::Keep},
        {"another document's in a preserved document", {1, 1, 0, 1, 0, 1}, Verdict::Keep},
        {"another document's", {1, 1, 0, 1, 0, 0}, Verdict::Remove},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CompDocUpdateRule::Decide(c.facts), c.verdict) << c.name;
}

} // namespace comp_doc_update_rule_test

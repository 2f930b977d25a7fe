// The Dunka edition's name order: numeric parts by value, text parts without case, the rest of
// the longer name as one last part.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTItemArg.h"
#include "base/core/string/ZTWString.h"
#include "modules/browser/DunkaNameComparator.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>


namespace {

int32_t Sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

TEST(DunkaNameComparatorTest, NamesCompareByTheirParts) {
    const struct {
        const char *a, *b;
        int32_t order;
    } cases[] = {
        {"9-15", "10-2", -1},
        {"10-2", "10-15", -1},
        {"10-15", "10-2", 1},
        {"Box-a", "BOX-A", 0},
        // Two passes: the last compares 2 with 2-a as texts.
        {"10-2", "10-2-a", -1},
        // Not all digits: text order.
        {"A7", "A10", 1},
        {"", "anything", 0},
        {"anything", "", 0},
        // Leading zeros and an empty part count as numbers.
        {"007-1", "7-1", 0},
        {"-3", "0-3", 0},
        // Longer than any machine number, still by value.
        {"123456789012345678901234567890", "99999999999999999999", 1},
        {"5", "5", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Sign(DunkaNameComparator::CompareNames(testsupport::W(c.a), testsupport::W(c.b))), c.order)
            << c.a << " / " << c.b;
}

TEST(DunkaNameComparatorTest, ListEntriesCompareByTheirTextsNotTheirKeys) {
    const DunkaNameComparator comparator;
    const _LBEntry2 entries[] = {{1, testsupport::W("x-01")}, {2, testsupport::W("X-1")}, {0, testsupport::W("x-2")}};
    EXPECT_EQ(comparator.Compare(ZTItemArg(&entries[0]), ZTItemArg(&entries[1])), 0);
    EXPECT_LT(comparator.Compare(ZTItemArg(&entries[1]), ZTItemArg(&entries[2])), 0);
    EXPECT_GT(comparator.Compare(ZTItemArg(&entries[2]), ZTItemArg(&entries[0])), 0);
}

} // namespace

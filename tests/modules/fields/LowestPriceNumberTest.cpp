#include "modules/fields/LowestPriceNumber.h"

#include <gtest/gtest.h>

namespace LowestPriceNumberTest {

TEST(LowestPriceNumber, TakesTheSmallestGroupAmount) {
    const struct {
        std::vector<PriceAmount> prices;
        int16_t number;
    } cases[] = {
        {{{1, 10}, {2, 5}, {3, 7}}, 2},
        // Equal amounts: the lower number, wherever it stands.
        {{{4, 5}, {2, 5}, {3, 9}}, 2},
        // Prices without an amount take no part, an amount of 0 does.
        {{{1, -1}, {2, 0}, {3, 4}}, 2},
        {{{5, 3}, {1, -1}}, 5},
        // None with an amount: the first price.
        {{{3, -1}, {1, -1}}, 3},
        {{}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LowestPriceNumber(c.prices), c.number) << c.prices.size();
}

} // namespace LowestPriceNumberTest

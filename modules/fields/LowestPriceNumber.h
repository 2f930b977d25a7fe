// The price a field script sees when its request names an article but no price: the one with
// the smallest group amount of 0 or more, the lower number on equal amounts, the article's first
// price when none has such an amount.
#pragma once

#include <cstdint>
#include <vector>

struct PriceAmount {
    int16_t number;
    // The price's group amount; below 0 for none.
    double amount;
};

// 0 for an article without prices.
int16_t LowestPriceNumber(const std::vector<PriceAmount> &prices);

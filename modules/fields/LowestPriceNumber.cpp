/*
 * Scans the prices once and keeps a pointer into the caller's vector, so no price is copied.
 */
#include "modules/fields/LowestPriceNumber.h"

int16_t LowestPriceNumber(const std::vector<PriceAmount> &prices) {
    const PriceAmount *best = nullptr;
    for (const PriceAmount &price : prices) {
        if (price.amount < 0)
            continue;
        // Amounts 5, 3 and 3 under numbers 1, 4 and 2 give number 2.
        if (!best || price.amount < best->amount || (price.amount == best->amount && price.number < best->number))
            best = &price;
    }
    if (best)
        return best->number;
    return prices.empty() ? 0 : prices.front().number;
}

/*
 * Replaces repeated field numbers in one pass, keeping the list's order and length.
 */
#include "modules/raster/RasterFieldNumbering.h"

#include <algorithm>

namespace RasterFieldNumbering {

int32_t Highest(const std::vector<int16_t> &kept) {
    int32_t highest = kUnnumbered;
    for (int16_t number : kept)
        if (number != kNeverHighest)
            highest = std::max<int32_t>(highest, number);
    return highest;
}

std::vector<int16_t> Resolve(const std::vector<int16_t> &kept) {
    // Taken over the whole list first, so new numbers also start above those kept later, 9999
    // aside: 3, 5, 3 becomes 3, 5, 6.
    int32_t highest = Highest(kept);
    std::vector<int16_t> out;
    out.reserve(kept.size());
    for (int16_t number : kept) {
        if (std::find(out.begin(), out.end(), number) != out.end())
            number = static_cast<int16_t>(++highest);
        out.push_back(number);
    }
    return out;
}

} // namespace RasterFieldNumbering

// The numbers of the raster fields read from a page: fields whose placed layout named a stored
// field keep its number, unless an earlier field already has it; such a clash takes the next
// number above the highest kept. 9999 never raises the highest number. Fields without a kept
// number stay unnumbered (-1) for the page-layout dialog to number.
#pragma once

#include <cstdint>
#include <vector>

namespace RasterFieldNumbering {

constexpr int16_t kUnnumbered = -1;
constexpr int16_t kNeverHighest = 9999;

// The highest kept number below 9999; -1 when there is none.
[[nodiscard]] int32_t Highest(const std::vector<int16_t> &kept);
// The kept numbers in their order, each clash with an earlier one renumbered.
std::vector<int16_t> Resolve(const std::vector<int16_t> &kept);

} // namespace RasterFieldNumbering

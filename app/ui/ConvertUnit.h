// Lengths between the units the dialogs offer for them.
#pragma once

#include <cstdint>

namespace DialogUnits {
constexpr int32_t kMillimetre = 0;
constexpr int32_t kInch = 1;
constexpr int32_t kPoint = 2;
} // namespace DialogUnits

// Multiplies by the points per source unit and divides by those per target unit (points are
// taken as they are); a value whose intermediate leaves the 32-bit integer range becomes 0, and
// the answer is 1 above the range, -1 below, 0 otherwise.
[[nodiscard]] int32_t ConvertUnit(int32_t from, int32_t to, double &value);

// The distribution options of a raster component (bits of rkpflgi): repeated on every page, run
// across several pages, its text box allowed to shrink. A click keeps the first two apart and
// the third only with the second; a stored row that breaks this is shown as it is.
#pragma once

#include <cstdint>

namespace RasterDistribution {

constexpr int32_t kRepeat = 0x8000, kAcross = 0x10000, kShrink = 0x20000;

// Whether "across pages" and "shrink" are offered: text (1) and layout-object (2) categories.
bool OffersAcross(int16_t categoryType);
// "Shrink" can be clicked: offered and "across pages" on.
bool ShrinkEnabled(int32_t flags, int16_t categoryType);

// The flags after the user set an option (one of the bits) to checked; other bits are kept.
[[nodiscard]] int32_t Click(int32_t flags, int32_t option, bool checked, int16_t categoryType);

} // namespace RasterDistribution

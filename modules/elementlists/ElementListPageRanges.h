// The page ranges the element manager renumbers by, kept apart from the application's page
// geometry, whose range type has the same name.
#pragma once

#include <cstdint>

class ZTObjArr;

namespace elementlists {

// Appends the range first to last; 0 or 0x70019.
[[nodiscard]] int32_t AddNumberingPageRange(ZTObjArr &ranges, int32_t first, int32_t last);

} // namespace elementlists

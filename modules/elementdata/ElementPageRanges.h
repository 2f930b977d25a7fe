// The page ranges the element manager numbers by, apart from the application's page geometry
// whose range type has the same name (so the two never meet in one source file).
#pragma once

#include <cstdint>

class ZTObjArr;

namespace elementdata {

// Appends the range first to last; 0 or 0x70019.
[[nodiscard]] int32_t AddElementPageRange(ZTObjArr &ranges, int32_t first, int32_t last);

} // namespace elementdata

// The page units the element manager orders by, as its list of page ranges, apart from the
// application's page geometry whose range type has the same name.
#pragma once

#include <cstdint>

class ZTObjArr;

class ElementPageUnits {
public:
    // Appends the unit first to last; 0 or 0x70019.
    [[nodiscard]] static int32_t Add(ZTObjArr &units, int32_t first, int32_t last);
};

// The layout tools and the selection as the modules ask for them, passed on unchanged to the host
// through IxLayoutFacadeSlot; whether a tool kind is active is answered here.
#pragma once

#include <cstdint>

#include "ix/objects/IxLayoutUtilsFacades.h"

class IxLayoutUtils : public IxLayoutUtilsFacades {
public:
    // 1 when the active tool shares a kind bit with kinds.
    static int32_t IsToolActive(int16_t kinds);
};

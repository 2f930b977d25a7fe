// Story text as the modules ask for it, passed on unchanged to the host through
// IxTextUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxTextUtilsHost.h"

class IxUIDRef;
class ZTWString;

extern ZTHookSlot<IxTextUtilsHost> IxTextUtilsHostSlot;

class IxTextUtils {
public:
    // The names of the character and the paragraph style at the text position; the host's result,
    // 0x70019 without it (both names emptied).
    [[nodiscard]] static int32_t GetStyleNamesAt(const IxUIDRef &object, const IxUIDRef &story, int32_t position,
                                                 ZTWString &characterStyle, ZTWString &paragraphStyle);
};

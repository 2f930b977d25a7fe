// Opens a layout window on a document through the host's open-window command.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/UIDRef.h"

class CSLayoutHelper {
public:
    CSLayoutHelper() = default;
    virtual ~CSLayoutHelper() = default;
    // 0 when a window was opened, 1 for every failure.
    int32_t OpenLayoutWindow(const UIDRef &doc);
};

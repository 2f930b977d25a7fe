// The layout tools as the modules ask for them: which kinds the active tool belongs to (bit 1 the
// page-item selection tool, bit 2 the text tool) and switching to the kind a command needs, passed
// on unchanged to the host through IxLayoutUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxLayoutUtilsHost.h"

extern ZTHookSlot<IxLayoutUtilsHost> IxLayoutUtilsHostSlot;

class IxLayoutUtils {
public:
    // 0 without the host.
    static int16_t GetActiveToolKinds();
    // The kinds active before; 0 and nothing changed without the host.
    static int16_t SwitchTool(int16_t wanted);
    // 1 when the active tool shares a kind bit with kinds.
    static int32_t IsToolActive(int16_t kinds);
    // Makes the text tool active when flag is 0.
    static void SwitchToolUnless(int32_t flag);
};

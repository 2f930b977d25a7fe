#include "ix/objects/IxLayoutUtils.h"

constinit ZTHookSlot<IxLayoutUtilsHost> IxLayoutUtilsHostSlot("IxLayoutUtilsHostSlot");

int16_t IxLayoutUtils::GetActiveToolKinds() {
    const IxLayoutUtilsHost &host = IxLayoutUtilsHostSlot.Get();
    return host.getActiveToolKinds ? host.getActiveToolKinds() : int16_t(0);
}

int16_t IxLayoutUtils::SwitchTool(int16_t wanted) {
    const IxLayoutUtilsHost &host = IxLayoutUtilsHostSlot.Get();
    return host.switchTool ? host.switchTool(wanted) : int16_t(0);
}

int32_t IxLayoutUtils::IsToolActive(int16_t kinds) {
    return (GetActiveToolKinds() & kinds) != 0 ? 1 : 0;
}

void IxLayoutUtils::SwitchToolUnless(int32_t flag) {
    const IxLayoutUtilsHost &host = IxLayoutUtilsHostSlot.Get();
    if (host.switchToolUnless)
        host.switchToolUnless(flag);
}

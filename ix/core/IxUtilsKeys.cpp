// The modifier keys as the host reports them, and the batch-run switch.
#include "ix/core/IxUtils.h"
#include "ix/objects/IxSessionSettings.h"

constinit ZTHookSlot<IxUtilsHost> IxUtilsHostSlot("IxUtilsHostSlot");

int32_t IxUtils::IsShiftKeyPressed() {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.isShiftKeyPressed ? host.isShiftKeyPressed() : 0;
}

int32_t IxUtils::IsControlKeyPressed() {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.isControlKeyPressed ? host.isControlKeyPressed() : 0;
}

int32_t IxUtils::IsOptionKeyPressed() {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.isOptionKeyPressed ? host.isOptionKeyPressed() : 0;
}

int16_t IxUtils::GetModifierKeys() {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.getModifierKeys ? host.getModifierKeys() : 0;
}

int32_t IxUtils::IsHostPlugInLoaded(uint32_t plugInId) {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.isHostPlugInLoaded ? host.isHostPlugInLoaded(plugInId) : 0;
}

int32_t IxUtils::IsNonLayoutContext() {
    const IxUtilsHost &host = IxUtilsHostSlot.Get();
    return host.isNonLayoutContext ? host.isNonLayoutContext() : 0;
}

int32_t IxUtils::IsBatchRun() {
    return IxSettings().batchRun;
}

void IxUtils::SetBatchRun(int32_t on) {
    IxSettings().batchRun = on;
}

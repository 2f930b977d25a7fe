/*
 * Asks the host for the state of single modifier keys and combines them into one bit mask.
 */
#include "host/core/InKeyUtils.h"

#include "platform/hostsim/sdk/VirtualKeyState.h"

int32_t InKeyUtils::IsShiftKeyPressed() {
    return IsVirtualKeyPressed(kVirtualShiftKey) ? 1 : 0;
}

int32_t InKeyUtils::IsControlKeyPressed() {
    return IsVirtualKeyPressed(kVirtualControlKey) ? 1 : 0;
}

int32_t InKeyUtils::IsOptionKeyPressed() {
    return IsVirtualKeyPressed(kVirtualOptionAltKey) ? 1 : 0;
}

int16_t InKeyUtils::GetModifierKeys() {
    // The values are separate bits: shift with option gives 16 + 64 = 80, and no key gives 0.
    return int16_t((IsShiftKeyPressed() ? 16 : 0) | (IsControlKeyPressed() ? 32 : 0) | (IsOptionKeyPressed() ? 64 : 0));
}

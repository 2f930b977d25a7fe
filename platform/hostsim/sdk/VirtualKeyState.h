// The keyboard's state as the host reads it: whether a key is down now, and where the mouse
// cursor is on the screen.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/VirtualKey.h"

// The modifier keys, beside the named keys of VirtualKey.h.
inline constexpr int32_t kVirtualShiftKey = 0x1201;
inline constexpr int32_t kVirtualControlKey = 0x1202;
inline constexpr int32_t kVirtualOptionAltKey = 0x1203;
inline constexpr int32_t kVirtualSpaceKey = kVirtualKeySpace;

bool16 IsVirtualKeyPressed(int32_t key);
// The cursor in screen coordinates.
PMPoint GetCursorPosition();

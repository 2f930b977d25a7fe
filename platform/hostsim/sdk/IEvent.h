// A mouse or key event as the host's event driver sends it: kind, global position in whole units,
// modifier bits, wheel turn, key.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/HostDrawingTypes.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/VirtualKey.h"

class IEvent {
public:
    enum EventType : int32_t {
        kLButtonDn = 1,
        kLButtonUp,
        kRButtonDn,
        kRButtonUp,
        kDoubleClick,
        kMouseDrag,
        kMouseWheel,
        kKeyDown,
        kKeyUp
    };
    enum Modifiers : int32_t { kShift = 0x10, kControl = 0x20, kAlt = 0x40 };

    IEvent(EventType type, SysPoint global, int32_t modifiers = 0)
        : fType(type), fWhere(global), fModifiers(modifiers) {}

    EventType GetType() const { return fType; }
    SysPoint GlobalWhere() const { return fWhere; }
    int32_t GetModifiers() const { return fModifiers; }
    bool16 ShiftKeyDown() const { return (fModifiers & kShift) != 0; }
    bool16 CmdKeyDown() const { return (fModifiers & kControl) != 0; }
    bool16 OptionAltKeyDown() const { return (fModifiers & kAlt) != 0; }
    // Wheel: the turn in notches (positive away from the user) and whether the receiver takes it
    // as given instead of dividing it into lines.
    int32_t GetWheelDelta() const { return fWheelDelta; }
    bool16 GetDoNotDivide() const { return fDoNotDivide ? 1 : 0; }
    void SetWheel(int32_t delta, bool doNotDivide) {
        fWheelDelta = delta;
        fDoNotDivide = doNotDivide;
    }
    // Key events: the UTF-16 unit.
    char16_t GetChar() const { return fChar; }
    void SetChar(char16_t c) { fChar = c; }
    // Key events: the key pressed (a character key's character or a named key of VirtualKey.h).
    VirtualKey GetVirtualKey() const { return VirtualKey(fKey ? fKey : fChar); }
    void SetVirtualKey(int32_t keyCode) { fKey = keyCode; }

private:
    EventType fType;
    SysPoint fWhere;
    int32_t fModifiers = 0;
    int32_t fWheelDelta = 0;
    bool fDoNotDivide = false;
    char16_t fChar = 0;
    int32_t fKey = 0;
};

// Where the mouse is, globally: the position of the last event the host sent (the cursor query).
SysPoint GetGlobalMousePosition();

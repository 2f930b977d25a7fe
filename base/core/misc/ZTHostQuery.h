// What the library asks of the host application through its interface query. The host layer
// fills ZTHostQuerySlot with its implementation at start-up; without one every query answers null, as for an
// object that lacks the interface.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ZTHostQuery {
public:
    // Interface id of a widget's control view, through which its window is reached.
    static constexpr int32_t kControlViewId = 0x601;

    virtual ~ZTHostQuery();

    // The interface of that id on the host object, with one counted reference; null for a null
    // object or when the object lacks it. The caller releases it.
    virtual void *QueryHostInterface(void *hostObject, int32_t interfaceId) = 0;
    virtual void ReleaseHostInterface(void *hostInterface) = 0;
    // The native window that shows a control view; null when it is not on screen.
    virtual void *GetNativeWindow(void *controlView) = 0;

    // The filled implementation (not owned), or null.
    static ZTHostQuery *Get();
};

extern ZTHookSlot<ZTHostQuery *> ZTHostQuerySlot;

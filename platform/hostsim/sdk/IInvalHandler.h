// What a database cannot undo by itself, collected for it.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IInvalCookie.h"

// Collects what a database cannot undo by itself. Slot order: destructor, end of collection (the
// cookie of the step or null), the handler id, two notifications.
class IInvalHandler {
public:
    virtual ~IInvalHandler() = default;
    virtual IInvalCookie *EndCollectingInvals() = 0;
    virtual int32_t GetHandlerId() const = 0;
    virtual void Notify1() {}
    virtual void Notify2() {}
};

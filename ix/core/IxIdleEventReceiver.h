// Base of the receivers called on every pass of the host's idle task, in the order they registered.
// The constructor registers the receiver with the session's manager, which owns it from then on;
// the destructor unregisters it.
#pragma once

#include <cstdint>

class IxIdleEventReceiver {
public:
    IxIdleEventReceiver();
    // Slot 0.
    virtual ~IxIdleEventReceiver();

    IxIdleEventReceiver(const IxIdleEventReceiver &) = delete;
    IxIdleEventReceiver &operator=(const IxIdleEventReceiver &) = delete;

    // Slot 1.
    virtual void OnIdle();
};

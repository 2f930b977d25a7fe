// Delivers the queued module messages on idle: for the front document when there is one, else
// the messages without a target; nothing while the host reports an active editing context.
// The application creates one at start.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class IxIdleMsgEventReceiver : public IxIdleEventReceiver {
public:
    IxIdleMsgEventReceiver() = default;
    void OnIdle() override;
};

// The component-area module's receiver: subscribed to nothing, it lets every message pass.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModZerederMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    ModZerederMsgEventReceiver() : IxMsgEventReceiver(kPriority) {}
    ~ModZerederMsgEventReceiver() override = default;

    // The module receives no message: there is nothing to subscribe to.
    [[nodiscard]] int32_t SubscribeAll() { return 0; }
    // 0, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
};

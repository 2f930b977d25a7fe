// The logos module's message receiver: changed settings are applied to the module. Every message
// passes on to the other receivers.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModLogoMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {1051, 1052, 1053, 1054};

    ModLogoMsgEventReceiver() : IxMsgEventReceiver(kPriority) {}

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
};

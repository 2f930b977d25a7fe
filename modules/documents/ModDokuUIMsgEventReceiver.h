// The interactive documents module's messages: the queued documents opened one per delivery of
// 1102.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModDokuUI;

class ModDokuUIMsgEventReceiver : public IxMsgEventReceiver {
public:
    explicit ModDokuUIMsgEventReceiver(ModDokuUI &module) : IxMsgEventReceiver(0), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    // The handlers show their own errors; a message is never stopped here.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModDokuUI &m_module;
};

// The field UI module's messages: the deferred update of placeholders (1110) runs when it is due
// and is posted again until then. An error is shown; the receiver always answers 0.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModFieldUI;

class ModFieldMsgEventReceiverUI : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 50;

    explicit ModFieldMsgEventReceiverUI(ModFieldUI &module) : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModFieldMsgEventReceiverUI() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModFieldUI &m_module;
};

// The temporary documents' interactive receiver: a temporary document came forward whose element
// is not the current one (1017). It shows its own errors and lets every message pass.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModTempDocUI;

class ModTempDocUIMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    explicit ModTempDocUIMsgEventReceiver(ModTempDocUI &module) : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModTempDocUIMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll() { return Subscribe(MessageIds::kCurrentElementOfSelection); }

    // 0, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModTempDocUI &m_module;
};

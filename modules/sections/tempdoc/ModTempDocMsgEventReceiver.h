// The temporary documents module's receiver: a temporary document was opened (1018), is about to
// be saved (1019), was closed (1021). It shows its own errors and lets every message pass.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModTempDoc;

class ModTempDocMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The subscribed ids, in the order they are subscribed.
    static constexpr int32_t kIds[] = {MessageIds::kTempDocumentOpened, MessageIds::kTempDocumentBeforeSave,
                                       MessageIds::kTempDocumentBeforeClose};

    explicit ModTempDocMsgEventReceiver(ModTempDoc &module) : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModTempDocMsgEventReceiver() override = default;

    // Subscribes the ids above; 0 or the first failure.
    [[nodiscard]] int32_t SubscribeAll();
    // 0, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModTempDoc &m_module;
};

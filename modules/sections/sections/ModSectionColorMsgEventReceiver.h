// The section colours' receiver: a database document was opened (1003), so its section swatches
// take the colours its fields name; one is closed (1008), so its colours are forgotten. Errors
// are shown unless unattended work runs; every message passes on.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModSectionColor;

class ModSectionColorMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The subscribed ids, in the order they are subscribed.
    static constexpr int32_t kIds[] = {MessageIds::kDbDocumentOpened, MessageIds::kDbDocumentBeforeClose};

    explicit ModSectionColorMsgEventReceiver(ModSectionColor &module)
        : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModSectionColorMsgEventReceiver() override = default;

    // 0 or the first failure.
    [[nodiscard]] int32_t SubscribeAll();
    // Always 0.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModSectionColor &m_module;
};

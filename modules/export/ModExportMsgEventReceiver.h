// The export module's receiver: a system document was opened (1003) or a document was closed
// (8); either sets the running export's next step. It lets every message pass.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModExport;

class ModExportMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kDbDocumentOpened, MessageIds::kDocumentAfterClose};

    explicit ModExportMsgEventReceiver(ModExport &module) : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModExportMsgEventReceiver() override = default;

    // Subscribes the ids above; 0 or the first failure.
    [[nodiscard]] int32_t SubscribeAll();
    // 0, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModExport &m_module;
};

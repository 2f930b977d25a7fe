// The table user interface's receiver: a new front document, a changed page item, a component
// made or read back, and the current-context module's new table context.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModTableUI;

class ModTableUIMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kMessageIds[] = {MessageIds::kFrontDocumentChanged, MessageIds::kCurrentTableContext,
                                              MessageIds::kSelectedPageItem, MessageIds::kComponentCreated};

    explicit ModTableUIMsgEventReceiver(ModTableUI &module) : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModTableUIMsgEventReceiver() override = default;

    // Subscribes to the ids above; the first failure is answered.
    [[nodiscard]] int32_t SubscribeAll() {
        for (int32_t id : kMessageIds)
            if (const int32_t rc = Subscribe(id); rc != 0)
                return rc;
        return 0;
    }

    // Always 0, so that the delivery goes on; a context that does not read is shown.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModTableUI &m_module;
};

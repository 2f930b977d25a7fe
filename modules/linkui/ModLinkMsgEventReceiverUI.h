// The link module's message receiver: a changed document file sets the list's pagination, the
// current elements its element, a link made or deleted reloads it, a changed selection updates
// its button. Without the palette nothing happens; every message passes on.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModLinkUI;

class ModLinkMsgEventReceiverUI : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kCurrentDocumentFile, MessageIds::kCurrentElements,
                                       MessageIds::kLayoutSelectionChanged, MessageIds::kElementLinkCreated,
                                       MessageIds::kElementLinkDeleted};

    explicit ModLinkMsgEventReceiverUI(ModLinkUI &module) : IxMsgEventReceiver(kPriority), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModLinkUI &m_module;
};

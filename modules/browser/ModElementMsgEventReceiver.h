// The element module's message receiver: selection, document, element and link changes refresh
// the browser and the assigned thumbnails that are there, a confirmed settings dialog the
// module's palettes. Every message passes on.
#pragma once

#include "app/core/MessageIds.h"
#include "app/core/ModuleLink.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModElement;

class ModElementMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The ids in the order they are subscribed.
    static constexpr int32_t kIds[] = {MessageIds::kFrontDocumentChanged, MessageIds::kLayoutSelectionChanged,
                                       MessageIds::kDbDocumentOpened,     MessageIds::kSettingsChanged,
                                       MessageIds::kCurrentElements,      MessageIds::kElementLinkCreated,
                                       MessageIds::kElementLinkDeleted};

    // Holds the module until it goes; then every message passes by.
    explicit ModElementMsgEventReceiver(ModElement &module);
    ~ModElementMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModuleLink<ModElement> m_module;
};

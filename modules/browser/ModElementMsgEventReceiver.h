// The element module's message receiver: selection, document, element and link changes refresh
// the browser and the assigned thumbnails that are there, a confirmed settings dialog the
// module's palettes. Every message passes on.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModElementMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kSelectionChanged = 9;
    static constexpr int32_t kTextSelectionChanged = 10;
    static constexpr int32_t kDocumentOpened = 1003;
    static constexpr int32_t kSettingsConfirmed = 1051;
    static constexpr int32_t kElementsChanged = 1025;
    static constexpr int32_t kLinkCreated = 1083;
    static constexpr int32_t kLinkDeleted = 1084;
    // The ids in the order they are subscribed.
    static constexpr int32_t kIds[] = {9, 10, 1003, 1051, 1025, 1083, 1084};

    ModElementMsgEventReceiver() : IxMsgEventReceiver(kPriority) {}
    ~ModElementMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
};

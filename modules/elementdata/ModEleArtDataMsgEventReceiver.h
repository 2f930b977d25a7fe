// The element and article data module's message receiver: context and data changes reach the
// list palettes that are there, the user's settings their display. Every message passes on.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModEleArtDataMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The ids in the order they are subscribed.
    static constexpr int32_t kIds[] = {
        MessageIds::kCurrentElements,         MessageIds::kElementsChanged,        MessageIds::kElementDropped,
        MessageIds::kCurrentArticles,         MessageIds::kArticleDataChanged,     MessageIds::kArticleOrderChanged,
        MessageIds::kCurrentPrices,           MessageIds::kPriceDataChanged,       MessageIds::kCurrentIndexEntries,
        MessageIds::kIndexAssignmentsChanged, MessageIds::kCurrentAttributes,      MessageIds::kAttributeDataChanged,
        MessageIds::kSettingsChanged,         MessageIds::kCurrentDocumentFile,    MessageIds::kCurrentCatalogVariant,
        MessageIds::kCurrentTemplateDocument, MessageIds::kLayoutSelectionChanged, MessageIds::kTextSelectionChanged};

    ModEleArtDataMsgEventReceiver() : IxMsgEventReceiver(kPriority) {}
    ~ModEleArtDataMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    // 0, so that the delivery goes on; errors are shown.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
};

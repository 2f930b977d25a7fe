// The element and article data module's message receiver: context and data changes reach the
// list palettes that are there, the user's settings their display. Every message passes on.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModEleArtDataMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kElementsChanged = 1025;
    static constexpr int32_t kElementDataChanged = 1026;
    static constexpr int32_t kArticlesChanged = 1032;
    static constexpr int32_t kArticleDataChanged = 1033;
    static constexpr int32_t kArticleOrderChanged = 1034;
    // The context's current attributes and prices, for the list palettes.
    static constexpr int32_t kCurrentAttributesChanged = 1035;
    static constexpr int32_t kCurrentPricesChanged = 1040;
    static constexpr int32_t kAttributeDataChanged = 1036;
    static constexpr int32_t kPriceDataChanged = 1041;
    static constexpr int32_t kSettingsSaved = 1051;
    // The context's current index entries and changed index assignments, for the index list.
    static constexpr int32_t kIndexEntriesChanged = 1038;
    static constexpr int32_t kIndexAssignmentsChanged = 1039;
    // An element dropped onto a page of the front document: copied there.
    static constexpr int32_t kElementDropped = 1113;
    // The placeholder palette follows the selection and the documents.
    static constexpr int32_t kPageItemsSelected = 10;
    static constexpr int32_t kTextSelected = 11;
    static constexpr int32_t kDocumentChanged = 1000;
    static constexpr int32_t kFrontDocumentChanged = 1001;
    static constexpr int32_t kTemplateChanged = 1009;
    // The ids in the order they are subscribed.
    static constexpr int32_t kIds[] = {1025, 1026, 1113, 1032, 1033, 1034, 1040, 1041, 1038,
                                       1039, 1035, 1036, 1051, 1000, 1001, 1009, 10,   11};

    ModEleArtDataMsgEventReceiver() : IxMsgEventReceiver(kPriority) {}
    ~ModEleArtDataMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    // 0, so that the delivery goes on; errors are shown.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
};

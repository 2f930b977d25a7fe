// The table module's receiver: every message that says an element, its articles, prices or
// attributes, or the open documents changed drops the table data's cached element.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModTableMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The messages that reset the table data.
    static constexpr int32_t kResetIds[] = {MessageIds::kDbDocumentOpened,     MessageIds::kElementsChanged,
                                            MessageIds::kComponentsRenumbered, MessageIds::kArticleDataChanged,
                                            MessageIds::kArticleOrderChanged,  MessageIds::kAttributeDataChanged,
                                            MessageIds::kPriceDataChanged};

    ModTableMsgEventReceiver() : IxMsgEventReceiver(kPriority) {}
    ~ModTableMsgEventReceiver() override = default;

    // Subscribes to the ids above; the first failure is answered.
    [[nodiscard]] int32_t SubscribeAll() {
        for (int32_t id : kResetIds)
            if (const int32_t rc = Subscribe(id); rc != 0)
                return rc;
        return 0;
    }

    // Resets the table module's data for the ids above and ignores every other; always 0, so
    // that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
};

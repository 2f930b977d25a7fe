// The element and article data module's message receiver: the context's current elements
// (message 1025) are selected in the element list palette when it is there, and changed element
// data (message 1026) reloads it. Every message passes on.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModEleArtDataMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kElementsChanged = 1025;
    static constexpr int32_t kElementDataChanged = 1026;

    ModEleArtDataMsgEventReceiver() : IxMsgEventReceiver(kPriority) {}
    ~ModEleArtDataMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    // 0, so that the delivery goes on; errors are shown.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
};

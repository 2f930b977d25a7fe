// The interactive pictures module's messages: the image palettes follow what the user does in the
// layout. The receiver always answers 0, so delivery goes on to the next receiver.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModPictUI;

class ModPictMsgEventReceiverUI : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The framework's second form of a changed layout selection.
    static constexpr int32_t kLayoutSelection = 10;
    // The current elements changed (their keys); an element's images are to be shown again (its
    // key, with its catalogue variant or 0).
    static constexpr int32_t kCurrentElements = 1025;
    static constexpr int32_t kShowElementImages = 1048;

    explicit ModPictMsgEventReceiverUI(ModPictUI &module) : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModPictMsgEventReceiverUI() override = default;

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModPictUI &m_module;
};

// The template documents' forms of the document opened and before-save messages: saved frames of
// a database document are reset.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IxStorageReader;
class ModLimit;

class ModLimitMsgEventReceiver : public IxMsgEventReceiver {
public:
    // The module is not owned.
    explicit ModLimitMsgEventReceiver(ModLimit *module) : IxMsgEventReceiver(0), m_module(module) {}

    // The template document's open and before-save.
    [[nodiscard]] int32_t SubscribeAll();
    // Always 0: a frame that cannot be reset does not stop the delivery.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModLimit *m_module;
};

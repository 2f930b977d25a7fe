// The change-notification module's receiver: after the settings were saved the user's local
// selection is applied again; before a database document is saved, the elements acknowledged in
// it are marked as seen.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModChangeNotification;

class ModChgNotMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The settings were changed, a database document is about to be saved.
    static constexpr int32_t kMessageIds[] = {MessageIds::kSettingsChanged, MessageIds::kDbDocumentBeforeSave};

    // The module outlives its receiver: the message manager drops receivers before modules go.
    explicit ModChgNotMsgEventReceiver(ModChangeNotification *module)
        : IxMsgEventReceiver(kPriority), m_module(module) {}
    ~ModChgNotMsgEventReceiver() override = default;

    // Subscribes to the ids above; the first failure is answered.
    [[nodiscard]] int32_t SubscribeAll() {
        for (int32_t id : kMessageIds)
            if (const int32_t rc = Subscribe(id); rc != 0)
                return rc;
        return 0;
    }

    // An error is shown; always 0, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModChangeNotification *m_module;
};

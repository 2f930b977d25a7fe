// The automation's receiver of the job cycle's module messages: it routes each to its step of
// the running job and keeps the tick count at which the job delay began.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModAutomatOld;
class IModuleApp;

class ModAutomatMsgEventReceiverOld : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // Subscribes to the cycle's messages. The application is not owned and may be null.
    ModAutomatMsgEventReceiverOld(ModAutomatOld &module, IModuleApp *app);
    ~ModAutomatMsgEventReceiverOld() override = default;

    // Always 0: the delivery goes on to the other receivers.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    int32_t _nJobDelayStart = 0;

private:
    ModAutomatOld &m_module;
    IModuleApp *m_app;
};

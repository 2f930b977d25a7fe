// The automation's idle tick: while the web services are being reconnected one reconnect step,
// otherwise the countdown to the next read of the job queue.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class IModuleApp;

class ModAutomatIdleEventReceiverOld : public IxIdleEventReceiver {
public:
    // The application is not owned and may be null.
    explicit ModAutomatIdleEventReceiverOld(IModuleApp *app) : m_app(app) {}
    ~ModAutomatIdleEventReceiverOld() override = default;

    void OnIdle() override;

private:
    IModuleApp *m_app;
};

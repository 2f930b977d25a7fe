// The automation's idle tick: while the web services are being reconnected one reconnect step,
// otherwise the countdown to the next read of the job queue.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class ModAutomatOld;
class IModuleApp;

class ModAutomatIdleEventReceiverOld : public IxIdleEventReceiver {
public:
    // The application is not owned and may be null.
    ModAutomatIdleEventReceiverOld(ModAutomatOld &module, IModuleApp *app) : m_module(module), m_app(app) {}
    ~ModAutomatIdleEventReceiverOld() override = default;

    void OnIdle() override;

private:
    ModAutomatOld &m_module;
    IModuleApp *m_app;
};

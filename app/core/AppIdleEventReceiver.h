// The application's idle receiver: the session's heartbeat while a user is logged in.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

class VeskLayoutAppImpl;

class AppIdleEventReceiver : public IxIdleEventReceiver {
public:
    // The application is not owned; the idle manager owns the receiver.
    explicit AppIdleEventReceiver(VeskLayoutAppImpl *app) : m_app(app) {}
    void OnIdle() override;

private:
    VeskLayoutAppImpl *m_app;
};

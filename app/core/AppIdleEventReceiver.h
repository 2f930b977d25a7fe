// The application's idle receiver: the unattended login on the first idle that finds nobody
// logged in, and the session's heartbeat on every idle.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class AppIdleEventReceiver : public IxIdleEventReceiver {
public:
    // The application is not owned; the idle manager owns the receiver.
    explicit AppIdleEventReceiver(VeskLayoutAppImpl *app) : m_app(app) {}
    void OnIdle() override;

private:
    VeskLayoutAppImpl *m_app;
    // The unattended login is tried once.
    int32_t m_loginPending = 1;
};

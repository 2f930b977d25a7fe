// The application's own idle receiver: the deferred automatic login on the first idle that finds
// no session, and the session heartbeat on every idle.
#pragma once

#include "ix/core/IxIdleEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

class AppIdleEventReceiver : public IxIdleEventReceiver {
public:
    // The application is not owned; the session's idle manager owns the receiver.
    explicit AppIdleEventReceiver(VeskLayoutAppImpl *application);

    // Slot 1.
    void OnIdle() override;

private:
    VeskLayoutAppImpl *m_application;
    // Cleared once the automatic login was tried: it is never tried twice.
    int32_t m_pendingLogin = 1;
};

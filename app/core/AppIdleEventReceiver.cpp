#include "app/core/AppIdleEventReceiver.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"

void AppIdleEventReceiver::OnIdle() {
    if (!m_app)
        return;
    if (m_loginPending && !m_app->IsLoggedIn()) {
        m_loginPending = 0;
        if (const int32_t rc = m_app->AutoLogin())
            IxErrorAlert(rc);
    }
    // The heartbeat decides itself whether a refresh is due; a failed one is tried again on the
    // next idle, unshown.
    ZTDiscard(m_app->SessionHeartbeat(), "a failed refresh is tried again on the next idle");
}

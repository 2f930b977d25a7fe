#include "app/core/AppIdleEventReceiver.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"

AppIdleEventReceiver::AppIdleEventReceiver(VeskLayoutAppImpl *application) : m_application(application) {}

void AppIdleEventReceiver::OnIdle() {
    if (!m_application)
        return;
    // A session opened before (through the command file, say) postpones the try.
    if (m_pendingLogin && !m_application->IsLoggedIn()) {
        m_pendingLogin = 0;
        if (const int32_t rc = m_application->AutoLogin())
            IxErrorAlert(rc);
    }
    ZTDiscard(m_application->SessionHeartbeat(), "the heartbeat shows nothing; the next idle tries again");
}

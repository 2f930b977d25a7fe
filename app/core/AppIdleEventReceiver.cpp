#include "app/core/AppIdleEventReceiver.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "ix/core/IxAlert.h"

void AppIdleEventReceiver::OnIdle() {
    if (!m_app || m_app->IsClosing())
        return;
    if (const int32_t rc = m_app->SessionHeartbeat())
        IxErrorAlert(rc);
}

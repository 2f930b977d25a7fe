#include "host/document/startup/InIdleTask.h"

#include "ix/core/IxIdleEventManager.h"

namespace in_idle_task {

constexpr uint32_t kInterval = 500;
constexpr uint32_t kNotNow = 0xFFFFFFFE;

} // namespace in_idle_task

uint32_t InIdleTask::RunTask(uint32_t appFlags, IdleTimer *) {
    if (appFlags & kAppFlagBusy)
        return in_idle_task::kNotNow;
    // A receiver's modal dialog lets the host run idle tasks again: that nested run does nothing.
    if (m_running)
        return in_idle_task::kInterval;
    m_running = 1;
    IxIdleEventManager *manager = IxIdleEventManager::Get();
    if (manager && manager->IsEnabled()) {
        // The count is read anew before each call: receivers may come and go while they run.
        for (int32_t i = 0; i < manager->GetCount(); ++i) {
            if (IxIdleEventReceiver *receiver = manager->GetAt(i))
                receiver->OnIdle();
        }
    }
    m_running = 0;
    return in_idle_task::kInterval;
}

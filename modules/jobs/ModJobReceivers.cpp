#include "modules/jobs/ModJobReceivers.h"

#include "app/core/MessageIds.h"
#include "base/core/object/ZTTickCount.h"
#include "modules/jobs/ModJobUI.h"
#include "modules/jobs/PalJobList.h"

namespace {
// The tick counter is derived from a 32-bit millisecond counter, so it wraps from this value to 0
// (after about 49.7 days), not at 2^32.
constexpr uint32_t kLastTick = 0xFFFFFFFFu / 5u * 3u / 10u;
} // namespace

bool ModJobIdleEventReceiver::IsDue(uint32_t now, uint32_t last, int32_t intervalSeconds) {
    if (intervalSeconds <= 0)
        return false;
    uint32_t elapsed = now - last;
    if (now < last && last <= kLastTick)
        elapsed = now + (kLastTick - last) + 1u;
    return elapsed >= static_cast<uint32_t>(intervalSeconds) * 60u;
}

void ModJobIdleEventReceiver::OnIdle() {
    PalJobList *palette = m_module ? m_module->GetPalette() : nullptr;
    if (!palette || m_module->GetInterval() <= 0 || !palette->IsShown())
        return;
    // The first idle after the palette is shown reloads at once.
    if (m_lastReload != 0 && !IsDue(ZTTickCount(), m_lastReload, m_module->GetInterval()))
        return;
    palette->ReloadJobs();
    m_lastReload = ZTTickCount();
    // 0 is the "never" mark: a reload at tick 0 counts as one a tick later.
    if (m_lastReload == 0)
        m_lastReload = 1;
}

int32_t ModJobMsgEventReceiver::SubscribeAll() {
    for (const int32_t id : kIds)
        if (const int32_t rc = Subscribe(id))
            return rc;
    return 0;
}

int32_t ModJobMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &) {
    if (!m_module)
        return 0;
    PalJobList *palette = m_module->GetPalette();
    if (id == MessageIds::kDbDocumentOpened && palette)
        palette->UpdateControls();
    else if (id == MessageIds::kSettingsChanged)
        m_module->ReadInterval();
    else if (id == MessageIds::kJobsChanged && palette)
        palette->ReloadJobs();
    return 0;
}

#include "base/core/object/ZTNotify.h"

#include "base/core/object/ZTTickCount.h"

int32_t ZTNotify::IsBusy() {
    return m_level > 0 ? 1 : 0;
}

void ZTNotify::Begin(int32_t showArgument) {
    const uint32_t now = ZTTickCount();
    // Back-dated so that the next Update notifies at once.
    m_lastTick = now < 20u ? now : now - 20u;
    if (m_level == 0) {
        m_showArgument = showArgument;
        if (showArgument != 0)
            m_lastTick += 60u;
    }
    ++m_level;
    if (m_level <= GetShowLevel())
        Show(m_showArgument);
}

void ZTNotify::End() {
    if (m_level <= 0)
        return;
    // Same guard as in Begin: a wrapped value would stall notifications for weeks.
    const uint32_t now = ZTTickCount();
    m_lastTick = now < 20u ? now : now - 20u;
    --m_level;
    if (m_level < GetShowLevel())
        Hide();
}

int32_t ZTNotify::Update(const char *text, int16_t value) {
    const uint32_t now = ZTTickCount();
    if (now - 20u >= m_lastTick) {
        m_lastTick = now;
        return Notify(text, value);
    }
    return 0;
}

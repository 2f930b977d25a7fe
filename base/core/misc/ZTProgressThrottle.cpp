#include "base/core/misc/ZTProgressThrottle.h"

#include "base/core/object/ZTTickCount.h"

ZTProgressThrottle::~ZTProgressThrottle() = default;

int32_t ZTProgressThrottle::Report(const char *text, int32_t number) {
    const uint32_t now = ZTTickCount();
    // Unsigned differences stay right across the wrap of the tick counter.
    const bool due = m_mode == 0 ? now - m_lastTick >= 30 : now - m_ownerTick >= 60;
    if (!due)
        return 0;
    const int32_t rc = Deliver(text, static_cast<int16_t>(number));
    m_lastTick = now;
    return rc;
}

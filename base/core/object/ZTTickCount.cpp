/*
 * Derives 60 Hz ticks from the platform's millisecond clock in integer steps: 1000 ms gives 200,
 * 600, then 60.
 */
#include "base/core/object/ZTTickCount.h"

#include "platform/sys/Clock.h"

uint32_t ZTTickCount() {
    uint32_t ms = psys::TickMilliseconds();
    return ms / 5u * 3u / 10u;
}

uint64_t ZTTickCount64() {
    return psys::TickMilliseconds64() / 5u * 3u / 10u;
}

int64_t ZTTime() {
    return psys::SecondsSince1970();
}

void ZTSleep(uint32_t milliseconds) {
    psys::SleepMilliseconds(milliseconds);
}

/*
 * Answers time readings from the first source that has one: a pinned value, then the host's clock,
 * then the system. The uptime counter and the wall clock are pinned independently, and local time
 * and the seconds count share one wall-clock reader. Sleeping asks the host first too but ignores
 * the pins, so a pinned reading does not move during a sleep.
 */
#include "platform/sys/Clock.h"

#include <dlfcn.h>

#include <cerrno>
#include <ctime>

namespace psys {
namespace {
bool g_tickPinned = false;
uint64_t g_tickValue = 0;

bool g_wallPinned = false;
int64_t g_wallSeconds = 0;
int32_t g_wallMillis = 0;

void ReadWallClock(int64_t &seconds, int32_t &millis) {
    if (g_wallPinned) {
        seconds = g_wallSeconds;
        millis = g_wallMillis;
        return;
    }
    const HostClock *host = FindHostClock();
    // A zero answer from the host falls through to the system clock.
    if (host && host->wallClock && host->wallClock(&seconds, &millis))
        return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    seconds = static_cast<int64_t>(ts.tv_sec);
    // Nanoseconds are cut, not rounded, so 999999999 gives 999 and never 1000.
    millis = static_cast<int32_t>(ts.tv_nsec / 1000000);
}
} // namespace

const HostClock *FindHostClock() {
    // Looked up once: the host's executable exports it from its start or never. A plug-in's own
    // copy of this layer finds the executable's entry point the same way.
    static const HostClock *const clock = [] {
        // A failed lookup is kept as null for good, because the static is initialised only once.
        auto entry = reinterpret_cast<HostClockEntryPoint>(dlsym(RTLD_DEFAULT, kHostClockEntryPoint));
        return entry ? entry() : nullptr;
    }();
    return clock;
}

uint64_t TickMilliseconds64() {
    if (g_tickPinned)
        return g_tickValue;
    const HostClock *host = FindHostClock();
    uint32_t hostTicks = 0;
    // The host's 32-bit count is widened as it is, so this reading wraps with it.
    if (host && host->tickMilliseconds && host->tickMilliseconds(&hostTicks))
        return hostTicks;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Whole milliseconds from both parts: 12 s and 345678901 ns give 12345.
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

uint32_t TickMilliseconds() {
    // The low half keeps the wrap-around of a 32-bit millisecond counter.
    return static_cast<uint32_t>(TickMilliseconds64());
}

void SetTickMillisecondsOverride(uint32_t ms) {
    SetTickMilliseconds64Override(ms);
}

void SetTickMilliseconds64Override(uint64_t ms) {
    g_tickPinned = true;
    g_tickValue = ms;
}

void ClearTickMillisecondsOverride() {
    g_tickPinned = false;
}

bool GetLocalClockTime(LocalClockTime &out) {
    int64_t seconds = 0;
    int32_t millis = 0;
    ReadWallClock(seconds, millis);
    time_t t = static_cast<time_t>(seconds);
    tm parts{};
    if (!localtime_r(&t, &parts))
        return false;
    // tm counts years from 1900 and months from 0.
    out.year = parts.tm_year + 1900;
    out.month = parts.tm_mon + 1;
    out.day = parts.tm_mday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;
    out.millisecond = millis;
    out.dayOfWeek = parts.tm_wday;
    return true;
}

int64_t SecondsSince1970() {
    int64_t seconds = 0;
    int32_t millis = 0;
    ReadWallClock(seconds, millis);
    return seconds;
}

void SetWallClockOverride(int64_t secondsSince1970, int32_t milliseconds) {
    g_wallPinned = true;
    g_wallSeconds = secondsSince1970;
    g_wallMillis = milliseconds;
}

void ClearWallClockOverride() {
    g_wallPinned = false;
}

void SleepMilliseconds(uint32_t ms) {
    const HostClock *host = FindHostClock();
    if (host && host->sleep && host->sleep(ms))
        return;
    timespec req{};
    // Split because nanosleep rejects a nanosecond part of a full second or more: 2500 ms becomes
    // 2 s and 500000000 ns.
    req.tv_sec = static_cast<time_t>(ms / 1000u);
    req.tv_nsec = static_cast<long>(ms % 1000u) * 1000000L;
    timespec rem{};
    // A signal ends the sleep early, so it resumes with the time left; any other error ends the
    // loop.
    while (nanosleep(&req, &rem) != 0 && errno == EINTR)
        req = rem;
}

} // namespace psys

// System clocks: the millisecond uptime counter, the local wall-clock time and the seconds
// since 1970. Tests can pin both the uptime and the wall clock. A host that runs time of its own
// (a virtual clock that each idle pass moves on) offers it through one exported entry point; the
// clock then follows the host: counter, wall clock, local time and sleeps. A pin still wins.
#pragma once

#include <cstdint>

namespace psys {

// What the host's entry point answers. Each reading answers 0 while the host runs on the
// system's time (the clock then reads the system); sleep answers 1 when the host moved its clock
// on by the time instead of waiting.
struct HostClock {
    int32_t (*tickMilliseconds)(uint32_t *milliseconds);
    int32_t (*wallClock)(int64_t *secondsSince1970, int32_t *milliseconds);
    int32_t (*sleep)(uint32_t milliseconds);
};

// The name the host exports it under: extern "C" const psys::HostClock *VeskHostClock().
inline constexpr const char *kHostClockEntryPoint = "VeskHostClock";
using HostClockEntryPoint = const HostClock *(*)();

// The host's clock found in the process when this copy of the platform layer first asked; null
// when the process exports none.
const HostClock *FindHostClock();

// Milliseconds since the clock started (monotonic), cut to 32 bits so that it wraps after
// about 49.7 days like the original counter.
uint32_t TickMilliseconds();
// The same counter uncut, for spans that must not wrap; the 32-bit reading is its low half. A
// host's clock counts in 32 bits and is taken as it is.
uint64_t TickMilliseconds64();

// Pins the millisecond counter to `ms` until cleared (tests); the 64-bit form for readings past
// the 32-bit wrap.
void SetTickMillisecondsOverride(uint32_t ms);
void SetTickMilliseconds64Override(uint64_t ms);
void ClearTickMillisecondsOverride();

// Broken-down local time with milliseconds.
struct LocalClockTime {
    int32_t year = 0;        // full year
    int32_t month = 0;       // 1-12
    int32_t day = 0;         // 1-31
    int32_t hour = 0;        // 0-23
    int32_t minute = 0;      // 0-59
    int32_t second = 0;      // 0-59 (a leap second reads as 59)
    int32_t millisecond = 0; // 0-999
    int32_t dayOfWeek = 0;   // 0 = Sunday
};

// The current local time of the process's time zone; false when the system gives none.
bool GetLocalClockTime(LocalClockTime &out);

// Seconds since 1 January 1970 UTC.
int64_t SecondsSince1970();

// Pins the wall clock (seconds since 1970 and milliseconds) until cleared (tests).
void SetWallClockOverride(int64_t secondsSince1970, int32_t milliseconds);
void ClearWallClockOverride();

// Suspends the calling thread for at least `ms` milliseconds.
void SleepMilliseconds(uint32_t ms);

} // namespace psys

// The library's tick clock (60 ticks a second), the time in seconds since 1970 and sleeping.
#pragma once

#include <cstdint>

// Milliseconds since system start / 5 * 3 / 10, each step in unsigned 32-bit arithmetic, so it
// wraps with the millisecond counter.
uint32_t ZTTickCount();
// The same in 64-bit arithmetic on the uncut millisecond counter: it does not wrap.
uint64_t ZTTickCount64();

// Seconds since 1970.
int64_t ZTTime();

// Suspends the thread.
void ZTSleep(uint32_t milliseconds);

// Idle tasks: the host's pump runs an installed task when it is due, with the application flags and
// the idle timer; the task answers the milliseconds until its next run.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"

// What the pump hands a task about the current idle time.
struct IdleTimer {
    uint64_t nowMilliseconds = 0;
};

// The application flag set while the host is busy in a modal state; tasks may skip their work.
inline constexpr uint32_t kAppFlagBusy = 0x10;
// A task's answer that asks for its next run once the application flags change, not after a time.
inline constexpr uint32_t kIdleOnFlagChange = 0xFFFFFFFE;

class IIdleTask;
void HostInstallIdleTask(IIdleTask *task, uint32_t millisecondsBeforeFirstRun);
void HostUninstallIdleTask(IIdleTask *task);
// The application flags the pump hands its tasks (kAppFlagBusy while the host is busy).
uint32_t HostGetApplicationFlags();

// The idle pump: runs the installed idle tasks that are due, in the order they were installed, then
// the scheduled commands. Time is the steady clock, or a virtual clock a test sets and advances.
// A task is held (counted) while installed; installing it again moves its next run.
#pragma once

#include <memory>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

class IdlePump {
public:
    static IdlePump &Get();
    ~IdlePump();

    void Install(IIdleTask *task, uint32_t millisecondsBeforeFirstRun);
    void Uninstall(IIdleTask *task);
    bool IsInstalled(IIdleTask *task) const;
    size_t CountTasks() const { return fTasks.size(); }

    // One idle pass: the due tasks, then the scheduled commands. Answers how many tasks ran.
    int32_t RunIdle();

    // From here on time is virtual, starting at startMilliseconds; installed tasks keep the time left.
    void UseVirtualClock(uint64_t startMilliseconds);
    void Advance(uint64_t milliseconds);
    uint64_t Now() const;

    void SetApplicationFlags(uint32_t flags) { fFlags = flags; }
    uint32_t GetApplicationFlags() const { return fFlags; }

private:
    struct Task {
        IIdleTask *task;
        uint64_t due;
    };
    IdlePump() = default;

    std::vector<Task> fTasks;
    bool fVirtual = false;
    uint64_t fVirtualNow = 0;
    uint32_t fFlags = 0;
};

} // namespace hostsim

// The idle pump: runs the installed idle tasks that are due, in the order they were installed, then
// the scheduled commands. Time is the steady clock, or a virtual clock a test or the host program
// sets and advances. A task is held (counted) while installed; installing it again moves its next
// run. The host's clock entry point (psys::kHostClockEntryPoint) answers the live pump's virtual
// clock, so that the plug-in's platform clock moves with it: the tick counter is the pump's time,
// the wall clock starts where SetVirtualWallClock put it (the real time when the virtual clock
// began) and moves on with it, and a sleep moves the clock on instead of waiting. Work the host
// does in the background (an export that finishes later) is due at a time of this clock and runs
// when an idle pass or a move of the clock (a sleep among them) reaches that time. A task that
// answers kIdleOnFlagChange runs again when the application flags change.
#pragma once

#include <functional>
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

    // One idle pass: the commands scheduled before it, the due tasks, then the commands they
    // scheduled. Answers how many tasks ran.
    int32_t RunIdle();
    // How many scheduled commands the last idle pass ran.
    int32_t GetLastScheduledCount() const { return fLastScheduled; }
    // Milliseconds from now until the next pass is due: when the earliest installed task is due, but
    // no later than interval after passStart (the time the last pass began); 0 when that has passed.
    uint64_t MillisecondsToNextPass(uint64_t passStart, uint64_t interval) const;

    // From here on time is virtual, starting at startMilliseconds; installed tasks keep the time left.
    void UseVirtualClock(uint64_t startMilliseconds);
    void Advance(uint64_t milliseconds);
    uint64_t Now() const;
    bool IsVirtual() const { return fVirtual; }
    // The virtual wall clock reads this many seconds since 1970 at the virtual time now.
    void SetVirtualWallClock(int64_t secondsSince1970);
    // Milliseconds since 1970 on the virtual wall clock.
    int64_t VirtualWallMilliseconds() const;

    // Background work due milliseconds from now; run in the order it is due (then as given).
    void RunLater(uint64_t milliseconds, std::function<void()> work);
    size_t CountBackgroundWork() const { return fBackground.size(); }

    // The live pump, without making one; null when none is.
    static IdlePump *Find();

    // Changed flags make the tasks that asked to wait for a change due at once.
    void SetApplicationFlags(uint32_t flags);
    uint32_t GetApplicationFlags() const { return fFlags; }

private:
    struct Task {
        IIdleTask *task;
        uint64_t due;
        bool waitsForFlags = false;
    };
    struct Later {
        uint64_t due;
        std::function<void()> work;
    };
    IdlePump() = default;
    // Runs the background work that is due now, also what that work makes due.
    void RunDueWork();

    std::vector<Task> fTasks;
    std::vector<Later> fBackground;
    bool fVirtual = false;
    uint64_t fVirtualNow = 0;
    // The wall clock in milliseconds since 1970 at virtual time 0 (may be negative for a clock
    // started far in).
    int64_t fWallAtZero = 0;
    uint32_t fFlags = 0;
    int32_t fLastScheduled = 0;
};

} // namespace hostsim

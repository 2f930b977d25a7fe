/*
 * Keeps a list of idle tasks and a time-ordered queue of one-off background work, both measured
 * against one millisecond clock that is either the system's steady clock or a virtual one moved by
 * hand. An idle pass in RunIdle runs due background work, then scheduled commands, then due tasks,
 * then the commands scheduled meanwhile. Advance moves the virtual clock and runs background work
 * alone, so tasks wait for the next pass. The functions at the end lend the virtual clock to the
 * platform layer and answer 0 while there is none.
 */
#include "platform/hostsim/cmd/IdlePump.h"

#include <algorithm>
#include <chrono>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/sys/Clock.h"

namespace hostsim {

namespace {
std::unique_ptr<IdlePump> &PumpInstance() {
    static std::unique_ptr<IdlePump> instance;
    return instance;
}
} // namespace

IdlePump &IdlePump::Get() {
    auto &instance = PumpInstance();
    if (!instance) {
        instance.reset(new IdlePump());
        HostRuntime::Get().OnStop([] { PumpInstance().reset(); });
    }
    return *instance;
}

// Unlike Get, this never creates the pump: the answer is null before the first Get and after the
// runtime's stop has reset it.
IdlePump *IdlePump::Find() {
    return PumpInstance().get();
}

IdlePump::~IdlePump() {
    for (Task &t : fTasks)
        t.task->Release();
}

uint64_t IdlePump::Now() const {
    if (fVirtual)
        return fVirtualNow;
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// With now at 4200, a task due at 5000 and a start of 100, the task becomes due at 900; one
// already overdue becomes due at 100.
void IdlePump::UseVirtualClock(uint64_t startMilliseconds) {
    // Tasks keep the time left before their run.
    const uint64_t now = Now();
    for (Task &t : fTasks)
        t.due = startMilliseconds + (t.due > now ? t.due - now : 0);
    for (Later &l : fBackground)
        l.due = startMilliseconds + (l.due > now ? l.due - now : 0);
    fVirtual = true;
    fVirtualNow = startMilliseconds;
    using namespace std::chrono;
    const int64_t wall = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Holds the wall time at virtual millisecond zero, so wall time moves along with fVirtualNow:
    // with a wall of 9000 and a start of 400 it is 8600.
    fWallAtZero = wall - static_cast<int64_t>(startMilliseconds);
}

void IdlePump::SetVirtualWallClock(int64_t secondsSince1970) {
    fWallAtZero = secondsSince1970 * 1000 - static_cast<int64_t>(fVirtualNow);
}

int64_t IdlePump::VirtualWallMilliseconds() const {
    return fWallAtZero + static_cast<int64_t>(fVirtualNow);
}

// The earliest of the pass interval's end and the tasks' due times, as a wait from now. With a
// pass start of 1000, an interval of 50, a task due at 1020 and now at 1005, the answer is 15; a
// time already past gives 0.
uint64_t IdlePump::MillisecondsToNextPass(uint64_t passStart, uint64_t interval) const {
    uint64_t next = passStart + interval;
    for (const Task &t : fTasks)
        next = std::min(next, t.due);
    const uint64_t now = Now();
    return next > now ? next - now : 0;
}

// The clock jumps in one go, so background work that falls due on the way sees the final time, not
// its own due time.
void IdlePump::Advance(uint64_t milliseconds) {
    fVirtualNow += milliseconds;
    RunDueWork();
}

void IdlePump::RunLater(uint64_t milliseconds, std::function<void()> work) {
    if (!work)
        return;
    const uint64_t due = Now() + milliseconds;
    // After every piece due at the same time or earlier: work given in order runs in order.
    auto at = std::find_if(fBackground.begin(), fBackground.end(), [due](const Later &l) { return l.due > due; });
    fBackground.insert(at, Later{due, std::move(work)});
}

void IdlePump::RunDueWork() {
    while (!fBackground.empty() && fBackground.front().due <= Now()) {
        // Taken out before it runs: the work may add more or move the clock on.
        std::function<void()> work = std::move(fBackground.front().work);
        fBackground.erase(fBackground.begin());
        work();
    }
}

void IdlePump::Install(IIdleTask *task, uint32_t millisecondsBeforeFirstRun) {
    if (!task)
        return;
    const uint64_t due = Now() + millisecondsBeforeFirstRun;
    // Installing a task again only resets its timing. No second reference is taken, so the single
    // Release in Uninstall still balances.
    for (Task &t : fTasks) {
        if (t.task == task) {
            t.due = due;
            t.waitsForFlags = false;
            return;
        }
    }
    task->AddRef();
    fTasks.push_back({task, due});
}

void IdlePump::SetApplicationFlags(uint32_t flags) {
    if (flags == fFlags)
        return;
    fFlags = flags;
    const uint64_t now = Now();
    for (Task &t : fTasks)
        if (t.waitsForFlags) {
            t.waitsForFlags = false;
            t.due = now;
        }
}

void IdlePump::Uninstall(IIdleTask *task) {
    auto it = std::find_if(fTasks.begin(), fTasks.end(), [&](const Task &t) { return t.task == task; });
    if (it == fTasks.end())
        return;
    // The entry leaves the list before the Release, which may destroy the task.
    IIdleTask *held = it->task;
    fTasks.erase(it);
    held->Release();
}

bool IdlePump::IsInstalled(IIdleTask *task) const {
    return std::any_of(fTasks.begin(), fTasks.end(), [&](const Task &t) { return t.task == task; });
}

int32_t IdlePump::RunIdle() {
    int32_t ran = 0;
    RunDueWork();
    // Commands scheduled before this pass (the start-up's own among them) run before the idle
    // tasks, so that a task's first run finds the start finished; those the tasks schedule run after.
    int32_t scheduled = CommandProcessor::Get().RunScheduled();
    // A task may install or uninstall tasks while it runs: walk a copy, skip the ones gone.
    std::vector<IIdleTask *> due;
    // Read once, so tasks of one pass share the same time and their next runs count from it,
    // however long they take.
    const uint64_t now = Now();
    for (const Task &t : fTasks) {
        if (t.due <= now)
            due.push_back(t.task);
    }
    for (IIdleTask *task : due) {
        if (!IsInstalled(task))
            continue;
        IdleTimer timer{now};
        const uint32_t next = task->RunTask(fFlags, &timer);
        ++ran;
        // Looked up afresh, since RunTask may have changed fTasks. If the task uninstalled itself
        // nothing matches; if it reinstalled itself, its answer here replaces that due time.
        for (Task &t : fTasks) {
            if (t.task != task)
                continue;
            t.due = now + next;
            t.waitsForFlags = next == kIdleOnFlagChange;
        }
    }
    fLastScheduled = scheduled + CommandProcessor::Get().RunScheduled();
    return ran;
}

} // namespace hostsim

void HostInstallIdleTask(IIdleTask *task, uint32_t millisecondsBeforeFirstRun) {
    hostsim::IdlePump::Get().Install(task, millisecondsBeforeFirstRun);
}

void HostUninstallIdleTask(IIdleTask *task) {
    hostsim::IdlePump::Get().Uninstall(task);
}

uint32_t HostGetApplicationFlags() {
    return hostsim::IdlePump::Get().GetApplicationFlags();
}

namespace idle_pump_clock {

// The host's clock for the platform layer: the live pump's virtual clock, else the system's.
hostsim::IdlePump *VirtualPump() {
    hostsim::IdlePump *pump = hostsim::IdlePump::Find();
    return pump && pump->IsVirtual() ? pump : nullptr;
}

// The tick count keeps the low 32 bits, so it wraps to 0 after about 49.7 days of virtual time.
int32_t HostClockTicks(uint32_t *milliseconds) {
    hostsim::IdlePump *pump = VirtualPump();
    if (!pump || !milliseconds)
        return 0;
    *milliseconds = static_cast<uint32_t>(pump->Now());
    return 1;
}

int32_t HostClockWall(int64_t *seconds, int32_t *milliseconds) {
    hostsim::IdlePump *pump = VirtualPump();
    if (!pump || !seconds || !milliseconds)
        return 0;
    const int64_t wall = pump->VirtualWallMilliseconds();
    // Floored, so that a time before 1970 still has milliseconds 0 to 999.
    int64_t whole = wall / 1000;
    int64_t rest = wall % 1000;
    // For a wall of -1, division gives 0 and remainder -1, which become second -1 and millisecond
    // 999.
    if (rest < 0) {
        rest += 1000;
        --whole;
    }
    *seconds = whole;
    *milliseconds = static_cast<int32_t>(rest);
    return 1;
}

// Does not block: the virtual clock moves on, and background work now due runs inside this call
// before it returns.
int32_t HostClockSleep(uint32_t milliseconds) {
    hostsim::IdlePump *pump = VirtualPump();
    if (!pump)
        return 0;
    pump->Advance(milliseconds);
    return 1;
}

constexpr psys::HostClock kHostClock{&HostClockTicks, &HostClockWall, &HostClockSleep};

} // namespace idle_pump_clock

// C linkage and default visibility keep the symbol findable by its plain name; the table it points
// to has static storage.
extern "C" __attribute__((visibility("default"))) const psys::HostClock *VeskHostClock() {
    return &idle_pump_clock::kHostClock;
}

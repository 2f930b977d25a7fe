#include "platform/hostsim/cmd/IdlePump.h"

#include <algorithm>
#include <chrono>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/runtime/HostRuntime.h"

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

void IdlePump::UseVirtualClock(uint64_t startMilliseconds) {
    // Tasks keep the time left before their run.
    const uint64_t now = Now();
    for (Task &t : fTasks)
        t.due = startMilliseconds + (t.due > now ? t.due - now : 0);
    fVirtual = true;
    fVirtualNow = startMilliseconds;
}

void IdlePump::Advance(uint64_t milliseconds) {
    fVirtualNow += milliseconds;
}

void IdlePump::Install(IIdleTask *task, uint32_t millisecondsBeforeFirstRun) {
    if (!task)
        return;
    const uint64_t due = Now() + millisecondsBeforeFirstRun;
    for (Task &t : fTasks) {
        if (t.task == task) {
            t.due = due;
            return;
        }
    }
    task->AddRef();
    fTasks.push_back({task, due});
}

void IdlePump::Uninstall(IIdleTask *task) {
    auto it = std::find_if(fTasks.begin(), fTasks.end(), [&](const Task &t) { return t.task == task; });
    if (it == fTasks.end())
        return;
    IIdleTask *held = it->task;
    fTasks.erase(it);
    held->Release();
}

bool IdlePump::IsInstalled(IIdleTask *task) const {
    return std::any_of(fTasks.begin(), fTasks.end(), [&](const Task &t) { return t.task == task; });
}

int32_t IdlePump::RunIdle() {
    int32_t ran = 0;
    // A task may install or uninstall tasks while it runs: walk a copy, skip the ones gone.
    std::vector<IIdleTask *> due;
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
        for (Task &t : fTasks) {
            if (t.task == task)
                t.due = now + next;
        }
    }
    CommandProcessor::Get().RunScheduled();
    return ran;
}

} // namespace hostsim

void HostInstallIdleTask(IIdleTask *task, uint32_t millisecondsBeforeFirstRun) {
    hostsim::IdlePump::Get().Install(task, millisecondsBeforeFirstRun);
}

void HostUninstallIdleTask(IIdleTask *task) {
    hostsim::IdlePump::Get().Uninstall(task);
}

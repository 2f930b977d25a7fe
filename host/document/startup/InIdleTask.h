// The host idle task that gives the framework its idle events: every 500 ms it calls every
// registered idle receiver once. It never runs inside itself.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CIdleTask.h"

class InIdleTask : public CIdleTask {
public:
    using CIdleTask::CIdleTask;
    uint32_t RunTask(uint32_t appFlags, IdleTimer *timer) override;
    const char *TaskName() const override { return "InIdleTask"; }

    bool IsRunning() const { return m_running != 0; }

private:
    int16_t m_running = 0;
};

// The base of an idle task: install and uninstall go to the host's pump; a subclass runs and names it.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IdleTask.h"

class CIdleTask : public CPMUnknown<IIdleTask> {
public:
    using CPMUnknown<IIdleTask>::CPMUnknown;
    void InstallTask(uint32_t millisecondsBeforeFirstRun) override {
        HostInstallIdleTask(this, millisecondsBeforeFirstRun);
    }
    void UninstallTask() override { HostUninstallIdleTask(this); }
};

// The plug-in's start-up and shut-down service. Startup starts the framework plug-in object and
// through it the application, sets the user-interface language, builds the windows and tools,
// attaches the session observers, installs the idle task and schedules the start-up command;
// the first failing step stops it with one error alert. Shutdown undoes it.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InStartupShutdown : public CPMUnknown<IStartupShutdownService> {
public:
    using CPMUnknown<IStartupShutdownService>::CPMUnknown;
    void Startup() override;
    void Shutdown() override;
};

// Makes one host tool per module tool and registers it with the tool manager, once per start.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InToolRegister : public CPMUnknown<IToolRegister> {
public:
    explicit InToolRegister(IPMUnknown *boss) : CPMUnknown<IToolRegister>(boss) {}
    virtual ~InToolRegister() = default;

    bool16 Register() override;

    // The session's flag: set once every tool was registered.
    static void ResetRegistered();
};

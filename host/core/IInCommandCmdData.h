// The data interface of the host command that carries a framework command: it holds the
// command's implementation while the host runs it. The host command's class lives with the
// document implementations; the command path below them fills this interface.
#pragma once

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

class IxCommandImpl;

class IInCommandCmdData : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = hostid::kInterface_AD014 };
    // Slot 3: the implementation, not owned; null when none was set.
    virtual IxCommandImpl *Get() const = 0;
    // Slot 4.
    virtual void Set(IxCommandImpl *impl) = 0;

protected:
    ~IInCommandCmdData() = default;
};

// The data of the host command that carries a framework command: the command's implementation,
// not owned.
#pragma once

#include "host/core/IInCommandCmdData.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class InCommandCmdData : public CPMUnknown<IInCommandCmdData> {
public:
    explicit InCommandCmdData(IPMUnknown *boss) : CPMUnknown<IInCommandCmdData>(boss) {}

    IxCommandImpl *Get() const override { return m_impl; }
    void Set(IxCommandImpl *impl) override { m_impl = impl; }

private:
    IxCommandImpl *m_impl = nullptr;
};

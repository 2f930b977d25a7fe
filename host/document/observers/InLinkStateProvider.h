// The links list's questions about a frame's linked image, passed to the framework's layout event
// receivers: the state is the first receiver's answer that is not 0, a reload is told to all.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InLinkStateProvider : public CPMUnknown<ILinkStateProvider> {
public:
    explicit InLinkStateProvider(IPMUnknown *boss) : CPMUnknown<ILinkStateProvider>(boss) {}

    int32_t GetLinkState(const UIDRef &frame) override;
    void ReloadLink(const UIDRef &frame, int32_t *update) override;
};

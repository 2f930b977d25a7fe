// Tells the host that the draw handler of its class serves the draw-event service.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InHiddenDrawEventProvider : public CPMUnknown<IK2ServiceProvider> {
public:
    explicit InHiddenDrawEventProvider(IPMUnknown *boss) : CPMUnknown<IK2ServiceProvider>(boss) {}
    virtual ~InHiddenDrawEventProvider() = default;

    void GetName(PMString *name) override;
    uint32_t GetServiceID() override;
    bool16 IsDefaultServiceProvider() override;
    int32_t GetInstantiationPolicy() override;
    bool16 HasMultipleIDs() const override;
    void GetServiceIDs(ServiceIDList &ids) override;
    int32_t GetThreadingPolicy() const override;
};

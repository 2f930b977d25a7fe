// Registers the plug-in's text-command handlers with the host: one provider for the pre-process
// and the post-process service.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InTextProcessProvider : public CPMUnknown<IK2ServiceProvider> {
public:
    explicit InTextProcessProvider(IPMUnknown *boss) : CPMUnknown<IK2ServiceProvider>(boss) {}
    virtual ~InTextProcessProvider() = default;

    void GetName(PMString *name) override;
    uint32_t GetServiceID() override;
    bool16 IsDefaultServiceProvider() override;
    int32_t GetInstantiationPolicy() override;
    bool16 HasMultipleIDs() const override;
    void GetServiceIDs(ServiceIDList &ids) override;
    int32_t GetThreadingPolicy() const override;
};

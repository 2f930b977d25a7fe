// Registers the plug-in for the host's link-state service; the handler beside it on the same class
// answers the links list for the frames of the plug-in's images.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/HostIds.h"

class InLinkStateServiceProvider : public CServiceProvider {
public:
    explicit InLinkStateServiceProvider(IPMUnknown *boss) : CServiceProvider(boss) {}

    void GetName(PMString *name) override;
    uint32_t GetServiceID() override { return hostid::kLinkStateService; }
};

// Registers the plug-in for the host's print-setup service 0xA01; the handler beside it on the
// same class is called at the steps of every print job.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/HostIds.h"

class InPrintSetupProvider : public CServiceProvider {
public:
    explicit InPrintSetupProvider(IPMUnknown *boss) : CServiceProvider(boss) {}

    void GetName(PMString *name) override;
    uint32_t GetServiceID() override { return hostid::kPrintSetupService; }
};

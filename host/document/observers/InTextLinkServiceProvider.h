// Registers the text-link responder for the host's text-link signal 0x21C.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"

class InTextLinkServiceProvider : public CServiceProvider {
public:
    explicit InTextLinkServiceProvider(IPMUnknown *boss) : CServiceProvider(boss) {}

    // The host's string stays as it comes.
    void GetName(PMString *) override {}
    uint32_t GetServiceID() override { return kTextLinkSignal; }

    static constexpr uint32_t kTextLinkSignal = 0x21C;
};

// After text frames were linked (signal 0x21C) the layout receivers are asked whether the page
// items of the linked stories may be joined and, when none says no, told that they were. A refusal
// fails the link command, which the host then rolls back.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"

class InTextLinkResponder : public CResponder {
public:
    explicit InTextLinkResponder(IPMUnknown *boss) : CResponder(boss) {}

    uint32_t GetResponderService() override { return 0x21C; }
    void Respond(ISignalMgr *signalMgr) override;
};

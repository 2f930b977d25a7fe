// The responder to the document signals 0xE0A to 0xE1A. It turns the life of every document into
// calls on the framework's document receivers, and keeps the per-document bookkeeping: while a
// document is made or opened its observers attach and it gets its command manager; after new or
// open the plug-in's file handler replaces the host's; after a save the save flags are cleared;
// before it closes the observers detach; after the last document closed the selection receivers
// hear of the empty front. A document the plug-in ignores (0xAD031) gets none of it. The
// bookkeeping never marks a document as modified.
#pragma once

#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InDocWchResponder : public CResponder {
public:
    explicit InDocWchResponder(IPMUnknown *boss) : CResponder(boss) {}
    // The host's call: the signal's id and its document come from the signal manager.
    void Respond(ISignalMgr *signalMgr) override;
    // The document signal (hostid::kSignal_...) for the document (its root object).
    static void Respond(uint32_t signal, const UIDRef &document);
};

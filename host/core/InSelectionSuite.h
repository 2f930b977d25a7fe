// The base of the abstract and the concrete parts of the selection suite: the host's bookkeeping,
// and the hooks the selection extension passes on, which name the plug-in's message for a change.
#pragma once

#include <memory>

#include "host/core/IInSelectionSuite.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/SelectionBroadcast.h"

class InSelectionSuite : public CPMUnknown<IInSelectionSuite> {
public:
    using CPMUnknown<IInSelectionSuite>::CPMUnknown;
    ~InSelectionSuite() override = default;

    // The six selection-extension hooks, in their order.
    virtual void ExtStartup() {}
    virtual void ExtShutdown() {}
    // Adds the plug-in's message for the changed protocol, once.
    virtual void ExtSelectionChanged(SelectionBroadcast *data, PMIID protocol, int32_t arg);
    virtual void ExtSelectionAttributeChanged(SelectionBroadcast *, PMIID, int32_t) {}
    virtual void ExtCall(int32_t, int32_t, int32_t, int32_t, IPMUnknown *) {}
    virtual std::unique_ptr<SelectionBroadcast> ExtCreateBroadcast() { return std::make_unique<SelectionBroadcast>(); }
};

// Asked by the host before page items become selected: the layout receivers may veto the request,
// which then selects nothing of it.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InSelectionFilter : public CPMUnknown<ISelectionFilter> {
public:
    using CPMUnknown<ISelectionFilter>::CPMUnknown;
    void FilterSelection(UIDList &items, int32_t first, const UIDList &selected, int32_t second) override;
    void FilterDeselection(UIDList &) override {}
    void FilterTextSelection(int32_t) override {}
    void FilterTableSelection(int32_t) override {}
    void FilterAll(int32_t) override {}
    void FilterNone(int32_t) override {}
    virtual ~InSelectionFilter() = default;
};

// The page items of a document as the plug-in last saw them (memory only): rebuilt when the
// document observer attaches, then kept up to date with what the host reports.
#pragma once

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/UIDList.h"

class IInPageItemList : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = hostid::kInterface_AD02E };
    // Slot 3: every item on every page of every spread, groups expanded; puts each item's storage
    // object into its UID list where it is missing.
    virtual void Rebuild() = 0;
    // Slot 4: appends the given items that are not listed yet; true when one was appended.
    virtual bool AddItems(const UIDList &items) = 0;
    // Slot 5: true when at least one was removed.
    virtual bool RemoveItems(const UIDList &items) = 0;
    // Slot 6.
    virtual bool Contains(const UIDRef &item) const = 0;

protected:
    ~IInPageItemList() = default;
};

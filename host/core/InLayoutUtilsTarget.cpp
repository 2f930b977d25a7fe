/*
 * Finds the items the front layout view currently targets, either as a whole list or just the
 * first.
 */
#include "host/core/InLayoutUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

// Returns 0 and leaves items untouched when there is no front item source. A result of 1 does not
// promise any items.
int32_t InLayoutUtils::GetLayoutTargetItems(UIDList &items) {
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    HostInterfacePtr<IPMUnknown> source(layout ? layout->QueryFrontItemSource() : nullptr);
    if (!source)
        return 0;
    layout->GetItemList(items, source.Get());
    return 1;
}

int32_t InLayoutUtils::GetLayoutTargetItem(IxUIDRef *item) {
    if (item)
        UIDRefToIxUIDRef(*item, UIDRef());
    // An empty list has to be ruled out as well, since GetRef(0) needs an entry; item then keeps
    // the null reference set above.
    UIDList items;
    if (!GetLayoutTargetItems(items) || items.Length() == 0)
        return 0;
    if (item)
        UIDRefToIxUIDRef(*item, items.GetRef(0));
    return 1;
}

/*
 * Finds an item's parent through the hierarchy interface, and reads an item's box name from its
 * slug.
 */
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

// The output is cleared before item is read, so the two must be different objects.
void InLayObjUtils::GetParentItem(IxUIDRef &parent, const IxUIDRef &item) {
    parent.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IHost2C04> hierarchy(InstantiateInterface(ref, IHost2C04::kDefaultIID));
    if (!hierarchy)
        return;
    UID owner = hierarchy->GetParentUID();
    // Items on a spread lie in one of its layers; the spread is what they share.
    HostInterfacePtr<IHost2C04> layer(InstantiateInterface(UIDRef(ref.GetDataBase(), owner), IHost2C04::kDefaultIID));
    // An item in layer 210 of spread 200 gets 200 as its parent. An item in group 250 inside that
    // layer gets 250, because the group's parent is 210 and not the spread.
    if (layer && layer->GetParentUID() != kInvalidUID && layer->GetParentUID() == layer->GetSpreadUID())
        owner = layer->GetParentUID();
    if (owner != kInvalidUID)
        parent = UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), owner));
}

int32_t InLayObjUtils::GetBoxName(const IxUIDRef &item, const IxUIDRef * /*second*/, ZTWString &name) {
    IxBoxNameSlug slug;
    name = InSlugUtils::ReadSlug(item, slug) ? slug.GetName() : ZTWString();
    return 0;
}

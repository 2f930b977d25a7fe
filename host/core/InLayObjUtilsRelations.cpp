/*
 * Finds where a page item stands in the hierarchy: its parent, its position among its siblings and
 * the spread index of its parent. The lookups start from the item's hierarchy interface, and an
 * invalid reference or missing interface turns into a null parent or -1 instead of an error.
 * GetIndexInSpreadList builds on GetParentItem, while GetItemIndex finds the parent itself and
 * searches its children.
 */
#include "host/core/InLayObjUtils.h"

#include "host/core/InSpreadUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_lay_obj_utils_relations {

// Refuses a null database or an invalid UID before instantiating, which lets the callers pass on a
// parent UID without testing it. They take the result into an InterfacePtr.
IPageItemTree *QueryHierarchyOf(const UIDRef &ref) {
    IDataBase *db = ref.GetDataBase();
    if (!db || ref.GetUID() == kInvalidUID)
        return nullptr;
    return static_cast<IPageItemTree *>(db->Instantiate(ref.GetUID(), IPageItemTree::kDefaultIID));
}

} // namespace in_lay_obj_utils_relations

IxUIDRef &InLayObjUtils::GetParentItem(IxUIDRef &parent, const IxUIDRef &item) {
    // Cleared first, so an item without a parent leaves a null reference, not the caller's old
    // one.
    parent.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(item);
    InterfacePtr<IPageItemTree> hierarchy(in_lay_obj_utils_relations::QueryHierarchyOf(ref));
    const UID up = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    if (up != kInvalidUID)
        UIDRefToIxUIDRef(parent, UIDRef(ref.GetDataBase(), up));
    return parent;
}

int32_t InLayObjUtils::GetItemIndex(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    InterfacePtr<IPageItemTree> hierarchy(in_lay_obj_utils_relations::QueryHierarchyOf(ref));
    const UID up = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    // Without a parent the UID is invalid, this query gives null, the loop doesn't run and the
    // answer is -1.
    InterfacePtr<IPageItemTree> parent(in_lay_obj_utils_relations::QueryHierarchyOf(UIDRef(ref.GetDataBase(), up)));
    for (int32_t i = 0; parent && i < parent->GetChildCount(); ++i) {
        UID child = kInvalidUID;
        parent->GetChildUID(child, i);
        if (child == ref.GetUID())
            return i;
    }
    return -1;
}

// Looks one level up only: the item's direct parent is what gets handed to the spread lookup.
int32_t InLayObjUtils::GetIndexInSpreadList(const IxUIDRef &item) {
    IxUIDRef parent;
    GetParentItem(parent, item);
    return parent.IsNull() ? -1 : InSpreadUtils::GetSpreadIndex(parent);
}

#include "host/core/InLayObjUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_lay_obj_utils {

constexpr ClassID kGroupClass = hostid::kClass_401;
constexpr ClassID kTableClass = hostid::kClass_B608;
constexpr PMIID kTableInterface = hostid::kInterface_B606;

IHost2C04 *QueryHierarchy(const UIDRef &item) {
    IDataBase *db = item.GetDataBase();
    return db ? static_cast<IHost2C04 *>(db->Instantiate(item.GetUID(), IHost2C04::kDefaultIID)) : nullptr;
}

bool IsGroupRef(const UIDRef &item) {
    IDataBase *db = item.GetDataBase();
    return db && db->IsValidUID(item.GetUID()) && db->GetClass(item.GetUID()) == kGroupClass;
}

void Expand(const UIDRef &item, UIDList &out, bool recursive) {
    if (!IsGroupRef(item)) {
        out.Append(item.GetUID());
        return;
    }
    InterfacePtr<IHost2C04> hierarchy(QueryHierarchy(item));
    if (!hierarchy)
        return;
    const int32_t count = hierarchy->GetChildCount();
    for (int32_t i = 0; i < count; ++i) {
        UID childUID = kInvalidUID;
        hierarchy->GetChildUID(childUID, i);
        const UIDRef child(item.GetDataBase(), childUID);
        if (recursive)
            Expand(child, out, true);
        else
            out.Append(child.GetUID());
    }
}

void ToHandles(const UIDList &uids, IxUIDRefList &out) {
    for (int32_t i = 0; i < uids.Length(); ++i)
        (void)out.Add(UIDRefToIxUIDRef(uids.GetRef(i)));
}

} // namespace in_lay_obj_utils

int32_t InLayObjUtils::IsGroup(const IxUIDRef &item) {
    return in_lay_obj_utils::IsGroupRef(IxUIDRefToUIDRef(item)) ? 1 : 0;
}

int32_t InLayObjUtils::IsTable(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()) || db->GetClass(ref.GetUID()) != in_lay_obj_utils::kTableClass)
        return 0;
    InterfacePtr<IPMUnknown> table(db->Instantiate(ref.GetUID(), in_lay_obj_utils::kTableInterface));
    return table ? 1 : 0;
}

void InLayObjUtils::ExpandGroups(const UIDRef &item, UIDList &out, bool recursive) {
    out = UIDList(item.GetDataBase());
    in_lay_obj_utils::Expand(item, out, recursive);
}

void InLayObjUtils::ExpandItem(const IxUIDRef &item, IxUIDRefList &out, int32_t option) {
    out.SetSize(0);
    UIDList uids;
    ExpandGroups(IxUIDRefToUIDRef(item), uids, option != 0);
    in_lay_obj_utils::ToHandles(uids, out);
}

void InLayObjUtils::ExpandItems(const IxUIDRefList &items, IxUIDRefList &out, int32_t option) {
    out.SetSize(0);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        UIDList uids;
        ExpandGroups(IxUIDRefToUIDRef(*items.GetAt(i)), uids, option != 0);
        in_lay_obj_utils::ToHandles(uids, out);
    }
}

void InLayObjUtils::GetChildItems(const IxUIDRef &item, IxUIDRefList &out) {
    out.SetSize(0);
    const UIDRef ref = IxUIDRefToUIDRef(item);
    InterfacePtr<IHost2C04> hierarchy(in_lay_obj_utils::QueryHierarchy(ref));
    if (!hierarchy)
        return;
    const int32_t count = hierarchy->GetChildCount();
    for (int32_t i = 0; i < count; ++i) {
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, i);
        (void)out.Add(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), child)));
    }
}

UIDRef InLayObjUtils::GetParentGroup(const UIDRef &item) {
    InterfacePtr<IHost2C04> hierarchy(in_lay_obj_utils::QueryHierarchy(item));
    const UID parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    const UIDRef ref(item.GetDataBase(), parent);
    return parent != kInvalidUID && in_lay_obj_utils::IsGroupRef(ref) ? ref : UIDRef(nullptr, kInvalidUID);
}

UIDRef InLayObjUtils::GetOutermostGroup(const UIDRef &item) {
    UIDRef current = item;
    for (UIDRef parent = GetParentGroup(current); parent.GetDataBase() && parent.GetUID() != kInvalidUID;
         parent = GetParentGroup(current))
        current = parent;
    return current;
}

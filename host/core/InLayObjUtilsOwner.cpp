/*
 * Answers 1 when the owner recorded in an item's page tree is of class kClass_1401, and 0
 * otherwise. A missing database, tree interface or owner also gives 0, so 0 does not prove that
 * the owner has another class.
 */
#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

int32_t InLayObjUtils::TestOwnerClass(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    if (!db)
        return 0;
    InterfacePtr<IPageItemTree> hierarchy(
        static_cast<IPageItemTree *>(db->Instantiate(ref.GetUID(), IPageItemTree::kDefaultIID)));
    if (!hierarchy)
        return 0;
    const UID owner = hierarchy->GetOwnerUID();
    return owner != kInvalidUID && db->GetClass(owner) == hostid::kClass_1401 ? 1 : 0;
}

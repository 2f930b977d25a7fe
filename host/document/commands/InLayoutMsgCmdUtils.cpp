/*
 * Helpers for the layout message commands: they turn host UID lists into framework references and
 * classify page items. The class lookups test the database and the UID before using them and
 * answer false or kInvalidClass, so a caller can pass in unchecked items and test just the answer.
 * The helpers keep no state and can be called in any order.
 */
#include "host/document/commands/InLayoutMsgCmdUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

// The root object of the database stands for the document. A list without a database gives a
// default reference.
IxUIDRef InLayoutMsgCmdUtils::DocumentOf(const UIDList &items) {
    IDataBase *db = items.GetDataBase();
    return db ? UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())) : IxUIDRef();
}

// Adds to what the output list already holds, in item order, and does not clear it first.
void InLayoutMsgCmdUtils::AppendAll(const UIDList &items, IxUIDRefList &out) {
    for (int32_t i = 0; i < items.Length(); ++i)
        (void)out.Add(UIDRefToIxUIDRef(items.GetRef(i)));
}

bool InLayoutMsgCmdUtils::IsFrameOrGroup(IDataBase *db, UID uid) {
    if (!db || !db->IsValidUID(uid))
        return false;
    const ClassID cls = db->GetClass(uid);
    return cls == hostid::kClass_6201 || cls == hostid::kClass_401;
}

// Stricter than IsFrameOrGroup: the object must also offer the hierarchy interface, otherwise the
// answer is kInvalidClass even though the object has a class.
ClassID InLayoutMsgCmdUtils::HierarchyClass(IDataBase *db, UID uid) {
    if (!db || !db->IsValidUID(uid))
        return kInvalidClass;
    InterfacePtr<IPMUnknown> hierarchy(db->Instantiate(uid, hostid::kInterface_2C04));
    return hierarchy ? db->GetClass(uid) : kInvalidClass;
}

// The hierarchy's parent and children, the command's item-list and range data are not declared by
// the host yet; without them the callers skip their step.

UID InLayoutMsgCmdUtils::ParentOf(IDataBase *, UID) {
    return kInvalidUID;
}

UID InLayoutMsgCmdUtils::FirstChildOf(IDataBase *, UID) {
    return kInvalidUID;
}

// The list is emptied along with the false answer, so entries the caller had in it cannot pass for
// the command's data.
bool InLayoutMsgCmdUtils::GetUIDListData(ICommand *, UIDList &list) {
    list = UIDList();
    return false;
}

// Both ends become 0 along with the false answer, so the caller is not left with uninitialised
// numbers.
bool InLayoutMsgCmdUtils::GetRangeData(ICommand *, int32_t &first, int32_t &last) {
    first = last = 0;
    return false;
}

// Compares exact class ids; a class derived from one of these six is not recognised by descent.
bool InLayoutMsgCmdUtils::IsGraphicItemClass(ClassID cls) {
    switch (cls) {
    case hostid::kClass_1702:
    case hostid::kClass_660F:
    case hostid::kClass_6603:
    case hostid::kClass_6601:
    case hostid::kClass_6602:
    case hostid::kClass_2501:
        return true;
    default:
        return false;
    }
}

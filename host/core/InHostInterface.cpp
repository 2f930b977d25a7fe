/*
 * Null-tolerant access to host objects: a null object, database or object model gives null, false
 * or -1 instead of a call through a null pointer. InstantiateInterface takes a reference apart and
 * leaves the work to QueryInterfaceIntoPtr.
 */
#include "host/core/InHostInterface.h"

#include "platform/hostsim/sdk/ObjectModel.h"

IPMUnknown *QueryHostInterface(const IPMUnknown *object, PMIID iid) {
    return object ? object->QueryInterface(iid) : nullptr;
}

IPMUnknown *InstantiateInterface(const UIDRef &ref, PMIID iid) {
    return QueryInterfaceIntoPtr(ref.GetDataBase(), ref.GetUID(), iid);
}

IPMUnknown *QueryInterfaceIntoPtr(IDataBase *db, UID uid, PMIID iid) {
    return db ? db->Instantiate(uid, iid) : nullptr;
}

IPMUnknown *CreateHostObject(ClassID cls, PMIID iid) {
    IObjectModel *model = GetObjectModelInstance();
    return model ? model->CreateObject(cls, iid) : nullptr;
}

bool UIDRefExists(const UIDRef &ref) {
    IDataBase *db = ref.GetDataBase();
    if (!db || ref.GetUID() == kInvalidUID)
        return false;
    // A UID the database has no class for counts as not existing, even though the reference itself
    // is well formed.
    return db->GetClass(ref.GetUID()) != kInvalidClass;
}

int32_t UIDListIndexOf(const UIDList &list, const UIDRef &ref) {
    // Linear search; an empty list gives -1.
    for (int32_t i = 0; i < list.Length(); ++i) {
        if (list.GetRef(i) == ref)
            return i;
    }
    return -1;
}

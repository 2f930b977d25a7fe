#include "platform/hostsim/sdk/GetClass.h"

#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace {

// The object behind any of its interfaces (or the object itself); uncounted.
const hostsim::HostObject *ObjectOf(const IPMUnknown *face) {
    if (!face)
        return nullptr;
    IPMUnknown *object = face->QueryInterface(hostid::kInterface_7F07FF);
    if (!object)
        return nullptr;
    object->Release(); // the caller's reference keeps it
    return static_cast<const hostsim::HostObject *>(object);
}

} // namespace

ClassID GetClass(const IPMUnknown *boss) {
    const hostsim::HostObject *object = ObjectOf(boss);
    return object ? object->GetClass() : kInvalidClass;
}

IDataBase *GetDataBase(const IPMUnknown *boss) {
    const hostsim::HostObject *object = ObjectOf(boss);
    return object ? object->GetDataBase() : nullptr;
}

UID GetUID(const IPMUnknown *boss) {
    return GetDataBase(boss) ? ObjectOf(boss)->GetUID() : kInvalidUID;
}

UIDRef GetUIDRef(const IPMUnknown *boss) {
    return GetDataBase(boss) ? UIDRef(GetDataBase(boss), GetUID(boss)) : UIDRef();
}

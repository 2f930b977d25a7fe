#include "platform/hostsim/sdk/GetClass.h"

#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/UIDRef.h"

ClassID GetClass(const IPMUnknown *boss) {
    // Every boss the host hands out is a HostObject.
    return boss ? static_cast<const hostsim::HostObject *>(boss)->GetClass() : kInvalidClass;
}

IDataBase *GetDataBase(const IPMUnknown *boss) {
    return boss ? static_cast<const hostsim::HostObject *>(boss)->GetDataBase() : nullptr;
}

UID GetUID(const IPMUnknown *boss) {
    return GetDataBase(boss) ? static_cast<const hostsim::HostObject *>(boss)->GetUID() : kInvalidUID;
}

UIDRef GetUIDRef(const IPMUnknown *boss) {
    return GetDataBase(boss) ? UIDRef(GetDataBase(boss), GetUID(boss)) : UIDRef();
}

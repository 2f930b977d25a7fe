#include "platform/hostsim/sdk/GetClass.h"

#include "platform/hostsim/runtime/HostObject.h"

ClassID GetClass(const IPMUnknown *boss) {
    // Every boss the host hands out is a HostObject.
    return boss ? static_cast<const hostsim::HostObject *>(boss)->GetClass() : kInvalidClass;
}

#include "host/document/documents/InDocUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"

IHost1B07 *InDocUtils::CreateObjectOfClass(ClassID cls) {
    return static_cast<IHost1B07 *>(GetObjectModelInstance()->CreateObject(cls, IHost1B07::kDefaultIID));
}

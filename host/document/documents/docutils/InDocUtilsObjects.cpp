/*
 * Creates an object of the given class through the object model and returns its
 * IAttrCountShortValue interface as a raw pointer.
 */
#include "host/document/documents/common/InDocUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"

IAttrCountShortValue *InDocUtils::CreateObjectOfClass(ClassID cls) {
    return static_cast<IAttrCountShortValue *>(
        GetObjectModelInstance()->CreateObject(cls, IAttrCountShortValue::kDefaultIID));
}

// The class, database and UID of a host object, given the object or any of its interfaces.
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

ClassID GetClass(const IPMUnknown *boss);

class IDataBase;
class UIDRef;
// The object's database and UID (kInvalidUIDRef, null, kInvalidUID for an object of no database).
UIDRef GetUIDRef(const IPMUnknown *boss);
IDataBase *GetDataBase(const IPMUnknown *boss);
UID GetUID(const IPMUnknown *boss);

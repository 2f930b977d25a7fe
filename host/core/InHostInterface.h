// The primitives through which the host utilities reach host objects: an interface of an object, of
// an object by reference or by database and UID, a utility, a new transient object, and the small
// reference tests several utilities share. A non-null answer carries one reference for the caller.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

// The object's interface of that id; null for a null object (nothing is asked) or one lacking it.
IPMUnknown *QueryHostInterface(const IPMUnknown *object, PMIID iid);
// The interface of the persistent object the reference names; null with a null database.
IPMUnknown *InstantiateInterface(const UIDRef &ref, PMIID iid);
// The same from a database and a UID.
IPMUnknown *QueryInterfaceIntoPtr(IDataBase *db, UID uid, PMIID iid);
// A new transient object of the class, as its interface of that id; null when the class cannot be
// made or lacks the interface. Releasing the answer destroys the object.
IPMUnknown *CreateHostObject(ClassID cls, PMIID iid);

// False for a null database or kInvalidUID (the database is not asked), else whether the database
// knows a class for the UID.
bool UIDRefExists(const UIDRef &ref);
// The first position of the reference in the list (database and UID equal), -1 when none.
int32_t UIDListIndexOf(const UIDList &list, const UIDRef &ref);

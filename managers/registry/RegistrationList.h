// The registration list of the manager registry, generated from datamodel/schema/sql/
// managers.list: every manager created at login, in creation order, with what its constructor
// receives.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "managers/registry/RegistrationEntry.h"
#include "managers/registry/UpperManagerMaker.h"
#include "managers/registry/UpperManagerMakerList.h"

#include <cstdint>

class ZTObjHashTable;
class ZTUnknown;

extern const RegistrationEntry kRegistration[];
extern const int32_t kRegistrationCount;
extern const RegistrationEntry kRegistrationEditions[];
extern const int32_t kRegistrationEditionsCount;

// One slot per library that has makers: the business objects, the domain managers.
extern ZTHookSlot<UpperManagerMakerList> ObjectManagerMakersSlot;
extern ZTHookSlot<UpperManagerMakerList> DomainManagerMakersSlot;
// The entry's own maker, else the slots' maker of its name, else null.
ZTUnknown *(*MakerOf(const RegistrationEntry &entry))(ZTUnknown *, ZTObjHashTable *);

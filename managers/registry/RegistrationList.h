// The registration list of the manager registry, generated from datamodel/schema/sql/
// managers.list: every manager created at login, in creation order, with what its constructor
// receives.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ZTObjHashTable;
class ZTUnknown;

enum class RegistrationKind : int32_t {
    Session,       // the registry and the client name
    ObjectModel,   // the registry and its own interface id
    Model,         // the object-model factory
    ModelCached,   // the object-model factory and the object cache
    TableCached,   // the registry and the object cache
    TableUncached, // the registry and no cache
    Factory,       // the registry alone
};

struct RegistrationEntry {
    const char *implementation;
    int32_t interfaceId;
    RegistrationKind kind;
    // Null while the implementation does not exist yet.
    ZTUnknown *(*make)(ZTUnknown *registry, ZTObjHashTable *cache);
    // The edition that alone adds the manager (DataModelFactory::CreateEditionManagers); 0 for
    // the managers of every login.
    int16_t edition = 0;
};

extern const RegistrationEntry kRegistration[];
extern const int32_t kRegistrationCount;
extern const RegistrationEntry kRegistrationEditions[];
extern const int32_t kRegistrationEditionsCount;

// A maker of a registered manager written by hand above this library, because it works on
// business objects: start-up fills one slot per library above with its makers (ObjectManagerMakers,
// managers/objects/ObjectManagerMakers.h; DomainManagerMakers, managers/domain/DomainManagerMakers.h),
// and an entry of a list without a maker of its own takes the slots' maker of its
// implementation's name.
struct UpperManagerMaker {
    const char *implementation;
    ZTUnknown *(*make)(ZTUnknown *registry, ZTObjHashTable *cache);
};
// The list must outlive every login; null or a count of 0 is an empty list.
struct UpperManagerMakerList {
    const UpperManagerMaker *makers = nullptr;
    int32_t count = 0;
};
// One slot per library that has makers: the business objects, the domain managers.
extern ZTHookSlot<UpperManagerMakerList> ObjectManagerMakersSlot;
extern ZTHookSlot<UpperManagerMakerList> DomainManagerMakersSlot;
// The entry's own maker, else the slots' maker of its name, else null.
ZTUnknown *(*MakerOf(const RegistrationEntry &entry))(ZTUnknown *, ZTObjHashTable *);

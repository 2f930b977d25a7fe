// The registration list of the manager registry, generated from datamodel/schema/sql/
// managers.list: every manager created at login, in creation order, with what its constructor
// receives.
#pragma once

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

// Managers of the list that work on business objects live above the registry: their library
// hands its makers in once at start-up, and an entry without a maker of its own is made by the
// one handed in under its interface id. The list must outlive every login.
void InstallUpperManagers(const RegistrationEntry *list, int32_t count);
// The maker handed in for the interface id, null when there is none.
const RegistrationEntry *FindUpperManager(int32_t interfaceId);

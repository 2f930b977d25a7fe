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

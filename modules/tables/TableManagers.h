// The table managers as the session's registry holds them.
#pragma once

#include "managers/registry/DataModelFactory.h"

namespace table_managers {

// The registry's manager of the interface, null without a factory or manager; the registry
// keeps it.
template <class Manager> Manager *FindManager(DataModelFactory *factory) {
    ZTUnknown *found = factory ? factory->GetManager(Manager::kInterfaceId) : nullptr;
    if (!found)
        return nullptr;
    found->Release(); // the registry keeps it
    return static_cast<Manager *>(found);
}

} // namespace table_managers

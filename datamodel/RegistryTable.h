// The registration list of the class registry, generated from datamodel/schema/registry.list:
// each registered name with the maker of its class, in registration order.
#pragma once

#include <cstdint>

class ZTDataSet2;

namespace ztdm {

struct RegistryEntry {
    const char *name;
    ZTDataSet2 *(*make)(); // a new cleared object, null when memory is exhausted
};

extern const RegistryEntry kRegistryEntries[];
extern const int32_t kRegistryEntryCount;

} // namespace ztdm

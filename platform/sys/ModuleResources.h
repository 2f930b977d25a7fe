// The raw data resources of the module (text resources and other data compiled in), found by
// their 16-bit id. The table comes from the build (data/CMakeLists.txt); tests may register
// resources of their own in front of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace psys {

struct ModuleResource {
    int32_t id;
    const unsigned char *bytes;
    std::size_t size;
};

// The resource of the id; null when the module has none. The bytes live as long as the module
// (registered ones until they are removed).
const ModuleResource *FindModuleResource(int32_t id);
// The ids of all resources in ascending order, each once.
std::vector<int32_t> ListModuleResources();

// Puts a resource in front of the module's own (replacing a registered one of the same id);
// the bytes are copied.
void RegisterModuleResource(int32_t id, const void *bytes, std::size_t size);
void RemoveRegisteredModuleResources();

// The module's table, sorted by id; defined by the generated resource data.
extern const ModuleResource kModuleResources[];
extern const std::size_t kModuleResourceCount;

} // namespace psys

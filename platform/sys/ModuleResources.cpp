/*
 * Serves raw resources from a map of registered copies placed in front of the built-in table. A
 * lookup asks the map first and then searches the table by halves, and the listing merges the ids
 * of both.
 */
#include "platform/sys/ModuleResources.h"

#include <algorithm>
#include <map>
#include <memory>

namespace psys {

namespace {

// Moving an entry into the map hands over the array without relocating it, so the pointer kept in
// the resource stays valid.
struct Registered {
    std::unique_ptr<unsigned char[]> bytes;
    ModuleResource resource{};
};

std::map<int32_t, Registered> &RegisteredResources() {
    static std::map<int32_t, Registered> resources;
    return resources;
}

} // namespace

const ModuleResource *FindModuleResource(int32_t id) {
    const auto &registered = RegisteredResources();
    if (auto it = registered.find(id); it != registered.end())
        return &it->second.resource;
    const ModuleResource *end = kModuleResources + kModuleResourceCount;
    // Relies on the table being sorted by id. This finds the first id not below the wanted one,
    // hence the equality check afterwards.
    const ModuleResource *at =
        std::lower_bound(kModuleResources, end, id, [](const ModuleResource &r, int32_t key) { return r.id < key; });
    return at != end && at->id == id ? at : nullptr;
}

std::vector<int32_t> ListModuleResources() {
    std::vector<int32_t> ids;
    for (std::size_t i = 0; i < kModuleResourceCount; ++i)
        ids.push_back(kModuleResources[i].id);
    for (const auto &entry : RegisteredResources())
        ids.push_back(entry.first);
    // unique drops only neighbouring duplicates, so sorting comes first: 5, 9 and a registered 5
    // become 5, 5, 9, then 5, 9.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void RegisterModuleResource(int32_t id, const void *bytes, std::size_t size) {
    Registered entry;
    entry.bytes.reset(new unsigned char[size ? size : 1]);
    if (size)
        std::copy_n(static_cast<const unsigned char *>(bytes), size, entry.bytes.get());
    entry.resource = ModuleResource{id, entry.bytes.get(), size};
    RegisteredResources()[id] = std::move(entry);
}

void RemoveRegisteredModuleResources() {
    RegisteredResources().clear();
}

} // namespace psys

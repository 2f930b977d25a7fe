/*
 * Looks up pictures in two layers: registered entries held in maps come first, then the built-in
 * tables are scanned from the start. Bitmaps are handed out as new handles, typed resources as
 * pointers to the stored entry. Ids are cut to 16 bits on registering and on finding, so 0x10005
 * and 5 name the same resource, while types are compared whole.
 */
#include "platform/sys/ModuleImageResources.h"

#include "platform/sys/BitmapHandle.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace psys {

namespace {

// The resource points into the bytes beside it, so they must not be resized once it is set.
struct TypedEntry {
    std::vector<unsigned char> bytes;
    ModuleTypedResource resource{};
};

// Built on first use, so it is ready even when called during static initialization.
std::map<int32_t, std::unique_ptr<BitmapHandle>> &Bitmaps() {
    static std::map<int32_t, std::unique_ptr<BitmapHandle>> bitmaps;
    return bitmaps;
}

std::map<std::pair<int32_t, int32_t>, std::unique_ptr<TypedEntry>> &Typed() {
    static std::map<std::pair<int32_t, int32_t>, std::unique_ptr<TypedEntry>> typed;
    return typed;
}

// Resource ids are 16-bit numbers.
int32_t ResourceId(int32_t id) {
    return id & 0xFFFF;
}

} // namespace

BitmapHandle *LoadModuleBitmap(int32_t id) {
    auto it = Bitmaps().find(ResourceId(id));
    // A copy, because the caller frees its handle while the map keeps its own.
    if (it != Bitmaps().end())
        return CopyBitmapHandle(it->second.get());
    for (std::size_t i = 0; i < kModuleBitmapCount; ++i) {
        const ModuleBitmapResource &own = kModuleBitmaps[i];
        if (own.id == ResourceId(id))
            return CreateBitmapHandle(own.width, own.height, own.bitsPerPixel, own.bgra);
    }
    return nullptr;
}

void RegisterModuleBitmap(int32_t id, int32_t width, int32_t height, int32_t bitsPerPixel, const uint8_t *bgra) {
    BitmapHandle *handle = CreateBitmapHandle(width, height, bitsPerPixel, bgra);
    // When the handle cannot be created, an earlier registration of the id stays.
    if (handle)
        Bitmaps()[ResourceId(id)].reset(handle);
}

const ModuleTypedResource *FindModuleTypedResource(int32_t type, int32_t id) {
    auto it = Typed().find({type, ResourceId(id)});
    if (it != Typed().end())
        return &it->second->resource;
    for (std::size_t i = 0; i < kModuleTypedResourceCount; ++i) {
        const ModuleTypedResource &own = kModuleTypedResources[i];
        if (own.type == type && own.id == ResourceId(id))
            return &own;
    }
    return nullptr;
}

void RegisterModuleTypedResource(int32_t type, int32_t id, const void *bytes, std::size_t size) {
    auto entry = std::make_unique<TypedEntry>();
    const auto *from = static_cast<const unsigned char *>(bytes);
    entry->bytes.assign(from, from + size);
    entry->resource = ModuleTypedResource{type, ResourceId(id), entry->bytes.data(), entry->bytes.size()};
    // Replacing frees the previous entry, which ends the life of pointers found for it earlier.
    Typed()[{type, ResourceId(id)}] = std::move(entry);
}

void RemoveRegisteredModuleImageResources() {
    Bitmaps().clear();
    Typed().clear();
}

} // namespace psys

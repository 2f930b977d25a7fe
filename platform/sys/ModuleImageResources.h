// The picture resources of the module, beside its raw data resources (ModuleResources.h):
// bitmap resources, which load as bitmap handles, and resources of a numbered type, such as the
// PNG pictures (type 578), found by type and id. The module's own come from the build
// (tools/pictures); tests may register others in front of them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace psys {

struct BitmapHandle;

// The resource type of the module's PNG pictures.
constexpr int32_t kResourceTypePng = 578;

// A new handle of the bitmap resource with the 16-bit id; null when there is none. The caller
// frees it (FreeBitmapHandle).
BitmapHandle *LoadModuleBitmap(int32_t id);
// Registers a bitmap resource: width * height * 4 bytes B, G, R, A, rows top down, reported
// with the given depth. Replaces one of the same id.
void RegisterModuleBitmap(int32_t id, int32_t width, int32_t height, int32_t bitsPerPixel, const uint8_t *bgra);

struct ModuleTypedResource {
    int32_t type;
    int32_t id;
    const unsigned char *bytes;
    std::size_t size;
};

// The resource of that type and id; null when there is none. The bytes stay until removed.
const ModuleTypedResource *FindModuleTypedResource(int32_t type, int32_t id);
// Registers a resource (the bytes are copied); replaces one of the same type and id.
void RegisterModuleTypedResource(int32_t type, int32_t id, const void *bytes, std::size_t size);

// Removes every registered bitmap and typed resource.
void RemoveRegisteredModuleImageResources();

struct ModuleBitmapResource {
    int32_t id;
    int32_t width;
    int32_t height;
    int32_t bitsPerPixel;
    const unsigned char *bgra; // width * height * 4 bytes, rows top down
};

// The module's own pictures, sorted by id; defined by the generated picture data.
extern const ModuleTypedResource kModuleTypedResources[];
extern const std::size_t kModuleTypedResourceCount;
extern const ModuleBitmapResource kModuleBitmaps[];
extern const std::size_t kModuleBitmapCount;

} // namespace psys

// What the row collectors of a template copy see of the copy.
#pragma once

#include <cstdint>
#include <functional>

class ZTKeyValueMap;
class ZTObjArr;
class ZTUnknown;

namespace templatecopy {

struct CopyScope {
    ZTUnknown *context = nullptr;
    int32_t source = 0; // vgbkeyi copied from
    int32_t target = 0; // vgbkeyi copied into
    int32_t copyFolders = 0;
    int32_t copyElementLayoutHierarchies = 0;
    int32_t copyPageLayoutHierarchies = 0;
    int32_t spreadOverVariantTypes = 0;
    // The variant type the target template is worked on in (its definition's), 0 for none.
    int32_t targetVariantType = 0;
    const ZTObjArr *sourceVariantTypes = nullptr; // kvtKeyObj; null stands for none
    const ZTObjArr *targetVariantTypes = nullptr;
    // Receives a key object for every row left out; must be given.
    ZTObjArr *notCopied = nullptr;
    // The map of a key class, made on first use; 0 with a null map for a class without one.
    std::function<int32_t(int32_t keyClass, ZTKeyValueMap *&map)> keyMap;
};

} // namespace templatecopy

// The image type manager's interface: every image type and image property type, loaded once
// and kept; pointers handed out stay the manager's.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class ImagePropertyType;
class ImageType;
class LBArray2;
class ZTKeyArr;

class IImageTypeMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4804;

    // Rebuilds both tables from the database; the first error, keeping what was loaded.
    [[nodiscard]] virtual int32_t LoadImageTypes() = 0;
    // (btykeyi, name in the language) per image type.
    [[nodiscard]] virtual int32_t ListImageTypeNamesIn(int32_t language, LBArray2 &out) = 0;
    // (btykeyi, btybezc) per image type.
    [[nodiscard]] virtual int32_t ListImageTypeNames(LBArray2 &out) = 0;
    // Null and 0xE0062 for a type that is not loaded.
    [[nodiscard]] virtual int32_t GetImageType(int32_t key, ImageType *&out) = 0;
    // 1 when the loaded type's btyarcs (btyprts) is 1, else 0.
    virtual int32_t GetArcsFlag(int32_t key) = 0;
    virtual int32_t GetPrtsFlag(int32_t key) = 0;
    [[nodiscard]] virtual int32_t ListPropertyTypeKeys(ZTKeyArr &out) = 0;
    // Null and 0xE007C for a property type that is not loaded.
    [[nodiscard]] virtual int32_t GetPropertyType(int32_t key, ImagePropertyType *&out) = 0;
};

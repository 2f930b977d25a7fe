// The image type manager: loads every image type with its column definitions and property
// types, and every image property type, once into two tables of its own, and answers lookups
// and name lists from them. Pointers it hands out stay its own; it has no clone.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "managers/impl/IImageTypeMgr.h"
#include "managers/impl/MgrImplFrame.h"

class ImageTypeMgrImpl : public MgrImplFactoryOnly<IImageTypeMgr, ImageTypeMgrImpl> {
public:
    using MgrImplFactoryOnly::MgrImplFactoryOnly;

    // The tables own their objects; nothing is copied.
    ZTObject *Clone() const override { return nullptr; }

    [[nodiscard]] int32_t LoadImageTypes() override;
    [[nodiscard]] int32_t ListImageTypeNamesIn(int32_t language, LBArray2 &out) override;
    [[nodiscard]] int32_t ListImageTypeNames(LBArray2 &out) override;
    [[nodiscard]] int32_t GetImageType(int32_t key, ImageType *&out) override;
    int32_t GetArcsFlag(int32_t key) override;
    int32_t GetPrtsFlag(int32_t key) override;
    [[nodiscard]] int32_t ListPropertyTypeKeys(ZTKeyArr &out) override;
    [[nodiscard]] int32_t GetPropertyType(int32_t key, ImagePropertyType *&out) override;

private:
    ImageType *FindType(int32_t key) const;

    ZTHashTable m_imageTypes;    // ImageType by btykeyi, owned
    ZTHashTable m_propertyTypes; // ImagePropertyType by bftkeyi, owned
};

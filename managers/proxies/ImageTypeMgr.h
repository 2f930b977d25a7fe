// The proxy of the image type manager (4804); detached, lookups give null and 0, lists stay
// empty.
#pragma once

#include "managers/impl/IImageTypeMgr.h"
#include "managers/proxies/ProxyFrame.h"

class ImageTypeMgr : public ProxyBase<IImageTypeMgr, ImageTypeMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t LoadImageTypes() override { return Impl() ? Impl()->LoadImageTypes() : 0; }
    int32_t ListImageTypeNamesIn(int32_t language, LBArray2 &out) override {
        return Impl() ? Impl()->ListImageTypeNamesIn(language, out) : 0;
    }
    int32_t ListImageTypeNames(LBArray2 &out) override { return Impl() ? Impl()->ListImageTypeNames(out) : 0; }
    int32_t GetImageType(int32_t key, ImageType *&out) override {
        out = nullptr;
        return Impl() ? Impl()->GetImageType(key, out) : 0;
    }
    int32_t GetArcsFlag(int32_t key) override { return Impl() ? Impl()->GetArcsFlag(key) : 0; }
    int32_t GetPrtsFlag(int32_t key) override { return Impl() ? Impl()->GetPrtsFlag(key) : 0; }
    int32_t ListPropertyTypeKeys(ZTKeyArr &out) override { return Impl() ? Impl()->ListPropertyTypeKeys(out) : 0; }
    int32_t GetPropertyType(int32_t key, ImagePropertyType *&out) override {
        out = nullptr;
        return Impl() ? Impl()->GetPropertyType(key, out) : 0;
    }
};

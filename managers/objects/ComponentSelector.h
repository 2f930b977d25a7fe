// The selector of cached components by component keys, elements, variant, type, raster
// category, deletion and lock bits; ordered by element, then component number and key.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

class ComponentSelector : public ZTSelector2 {
public:
    // The keys go to the component keys (komKeyObj) or the element keys (proKeyObj, variant 0
    // for any) by their class.
    ComponentSelector(ZTUnknown *context, const ZTObjArr &keys);
    // One component key value.
    ComponentSelector(ZTUnknown *context, int32_t componentKey);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    void SetType(int16_t type) { m_type = type; }
    void SetVariant(int32_t variantKey) { m_variantKey = variantKey; }
    void SetVariantOnly(int32_t flag) { m_variantOnly = flag; }
    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }
    // Only components of that raster category (komrakkeyi); 0: any.
    void SetRasterCategory(int32_t category) { m_rasterCategory = category; }
    // -1 none, 0 unlocked, 1 locked, 2 the second lock bit; other values are ignored.
    void SetLockFilter(int32_t filter);

private:
    ZTUnknown *m_context; // not owned
    ZTObjArr m_components;
    ZTObjArr m_elements;
    int32_t m_variantKey = 0;
    int32_t m_componentKey = 0;
    int16_t m_type = 0;
    int32_t m_rasterCategory = 0;
    int32_t m_includeDeleted = 0;
    int32_t m_variantOnly = 0;
    int32_t m_lockFilter = -1;
};

#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

// Catalog variants (kav) of a catalog and variant type.
class CatalogVariantSelector : public HashOrderedSelector {
public:
    CatalogVariantSelector(int32_t catalogKey, int32_t variantTypeKey);
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_catalogKey;
    int32_t m_variantTypeKey;
};

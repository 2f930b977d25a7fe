#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

// Catalog variants that fall into any one of several scopes: all, a catalog, a variant type,
// one variant, the catalogs of a group or of a cluster. A 0 criterion names no scope.
class CatalogVariantScopeSelector : public ZTSelector2 {
public:
    static constexpr int32_t kCatalogVariantClassId = 4504;
    static constexpr int32_t kCatalogStoreId = 4634;

    CatalogVariantScopeSelector(int32_t variantKey, int32_t catalogKey, int32_t variantTypeKey, int32_t groupKey,
                                int32_t clusterKey, int32_t all);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_variantKey;
    int32_t m_catalogKey;
    int32_t m_variantTypeKey;
    int32_t m_groupKey;
    int32_t m_clusterKey;
    int32_t m_all;
};

#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

// Catalog variant types (kvt) of a catalog type and cluster, or of a list of clusters.
class CatalogVariantTypeSelector : public HashOrderedSelector {
public:
    explicit CatalogVariantTypeSelector(int32_t catalogTypeKey);
    CatalogVariantTypeSelector(int32_t catalogTypeKey, int32_t clusterKey);
    int32_t Match(const ZTObject *obj) const override;

    ZTKeyArr clusterKeys;

private:
    int32_t m_catalogTypeKey;
    int32_t m_clusterKey = 0;
};

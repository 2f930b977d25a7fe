#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/values/HashOrderedSelector.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

// Objects whose row holds the catalog type key in one column (0: any), by hash.
template <class Row, int32_t Row::*Column> class CatalogTypeKeySelector : public HashOrderedSelector {
public:
    explicit CatalogTypeKeySelector(int32_t catalogTypeKey) : m_catalogTypeKey(catalogTypeKey) {}
    int32_t Match(const ZTObject *obj) const override {
        const Row *row = SelectedRowOf<Row>(obj);
        return row && (m_catalogTypeKey == 0 || row->*Column == m_catalogTypeKey);
    }

private:
    int32_t m_catalogTypeKey;
};

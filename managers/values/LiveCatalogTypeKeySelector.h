/*
 * Adds a deletion test in front of the catalogue-type match inherited from its base, whose
 * constructors it takes over.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/values/CatalogTypeKeySelector.h"
#include "managers/values/ValueSelectors.h"

#include <cstdint>

// The same, leaving out deleted objects unless asked for them.
template <class Row, int32_t Row::*Column>
class LiveCatalogTypeKeySelector : public CatalogTypeKeySelector<Row, Column> {
public:
    using CatalogTypeKeySelector<Row, Column>::CatalogTypeKeySelector;
    // A deleted object is turned away before the base's match runs; with includeDeleted set, the
    // base alone decides.
    int32_t Match(const ZTObject *obj) const override {
        return (includeDeleted || !IsSelectedDeleted(obj)) && CatalogTypeKeySelector<Row, Column>::Match(obj);
    }

    int32_t includeDeleted = 0;
};

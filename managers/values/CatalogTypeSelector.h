/*
 * Declares a selector that filters nothing out and inherits its ordering from HashOrderedSelector.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

// Every catalog type (kty).
class CatalogTypeSelector : public HashOrderedSelector {
public:
    int32_t Match(const ZTObject *obj) const override;
};

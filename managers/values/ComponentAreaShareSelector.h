/*
 * Declares a selector whose four key criteria are set at construction and have no setter.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

// Shares (spz) of component areas that belong to elements.
class ComponentAreaShareSelector : public ZTSelector2 {
public:
    // All four keys share one type, so swapped arguments still compile; keep the order.
    ComponentAreaShareSelector(int32_t areaKey, int32_t variantKey, int32_t componentKey, int32_t elementKey);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_areaKey;
    int32_t m_variantKey;
    int32_t m_componentKey;
    int32_t m_elementKey;
};

/*
 * Selects cached groups by catalogue type and VL; the VL manager passes 0 as VL, so its queries
 * filter by type alone.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class DunkaWtrSelector : public ZTSelector2 {
public:
    DunkaWtrSelector(int32_t catalogType, int32_t vl) : m_catalogType(catalogType), m_vl(vl) {}
    int32_t Match(const ZTObject *object) const override;
    // Catalogue type, then the name without case.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_catalogType;
    int32_t m_vl;
};

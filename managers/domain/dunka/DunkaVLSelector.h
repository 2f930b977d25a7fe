/*
 * Selects cached VLs by catalogue type for the VL manager, which passes 0 when it wants all of
 * them.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class DunkaVLSelector : public ZTSelector2 {
public:
    explicit DunkaVLSelector(int32_t catalogType) : m_catalogType(catalogType) {}
    int32_t Match(const ZTObject *object) const override;
    // Ascending VL id.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_catalogType;
};

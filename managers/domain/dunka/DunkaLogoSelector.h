/*
 * Filters logos by catalogue type and parent id and orders them; 0 accepts any value, so parent 0
 * does not select logos without a parent.
 */
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class DunkaLogoSelector : public ZTSelector2 {
public:
    DunkaLogoSelector(int32_t catalogType, int32_t parent) : m_catalogType(catalogType), m_parent(parent) {}
    int32_t Match(const ZTObject *object) const override;
    // Ascending logo id (-1, 0 or 1).
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_catalogType;
    int32_t m_parent;
};

#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DunkaCatSelector : public ZTSelector2 {
public:
    DunkaCatSelector(int32_t catalogType, int32_t vl, const ZTWString &name, int32_t number)
        : m_catalogType(catalogType), m_vl(vl), m_name(name), m_number(number) {}
    // The name is compared exactly, case counting.
    int32_t Match(const ZTObject *object) const override;
    // Catalogue type, VL, name without case, number, then import number.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_catalogType;
    int32_t m_vl;
    ZTWString m_name;
    int32_t m_number;
};

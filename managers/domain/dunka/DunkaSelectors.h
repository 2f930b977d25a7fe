// Selectors of the Dunka edition's stores: VLs by catalogue type, catalogue groups (WTRs) by
// catalogue type and VL, catalogue infos by group and number, logos by catalogue type and
// parent. A criterion of 0 or an empty text accepts any value.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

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

/*
 * Describes the single column of the logo key and implements the logo that carries such a key. For
 * index 0 the column methods here answer for nCatID, and for other indexes they give empty
 * answers. The logo copies its values but keeps the context as a plain pointer, which it passes to
 * QueryValueInterface together with its own class id.
 */
#include "managers/objects/DunkaLogo.h"

#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/values/InterfaceQuery.h"

namespace dunka_logo {

constexpr int32_t kIntColumn = 2;
constexpr int16_t kKeyColumn = 1;

} // namespace dunka_logo

DunkaLogoKeyObj::~DunkaLogoKeyObj() = default;

int32_t DunkaLogoKeyObj::ColumnType(int32_t i) const {
    return i == 0 ? dunka_logo::kIntColumn : 0;
}

ZTString DunkaLogoKeyObj::ColumnName(int32_t i) const {
    return i == 0 ? ZTString("nCatID") : ZTString();
}

int16_t DunkaLogoKeyObj::ColumnFlags(int32_t i) const {
    return i == 0 ? dunka_logo::kKeyColumn : int16_t(0);
}

// Gives the address of the live member, so writing through it changes the key, and with it
// HashValue.
void *DunkaLogoKeyObj::ColumnAddress(int32_t i) const {
    return i == 0 ? MemberAddress(&nCatID) : nullptr;
}

DunkaLogo::DunkaLogo(ZTUnknown *context, const DunkaLogoKeyObj &key, const ZTWString &name,
                     const DunkaLogoKeyObj &parent, int16_t visibility, const ktyKeyObj &catalogType)
    : m_context(context), m_key(key), m_name(name), m_parent(parent), m_visibility(visibility),
      m_catalogType(catalogType.ktykeyi) {}

// The base is default-built, so whatever ZTUnknown holds is not taken from the original.
DunkaLogo::DunkaLogo(const DunkaLogo &other)
    : ZTUnknown(), m_context(other.m_context), m_key(other.m_key), m_name(other.m_name), m_parent(other.m_parent),
      m_visibility(other.m_visibility), m_catalogType(other.m_catalogType.ktykeyi) {}

DunkaLogo::~DunkaLogo() = default;

ZTUnknown *DunkaLogo::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

DunkaLogo &DunkaLogo::Assign(const DunkaLogo &other) {
    if (&other == this)
        return *this;
    m_key.Assign(other.m_key);
    m_name = other.m_name;
    m_parent.Assign(other.m_parent);
    m_visibility = other.m_visibility;
    m_catalogType.ktykeyi = other.m_catalogType.ktykeyi;
    return *this;
}

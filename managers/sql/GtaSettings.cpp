#include "managers/sql/GtaArticleSettings.h"
#include "managers/sql/GtaArticleSettingsKey.h"
#include "managers/sql/GtaAttributeList.h"
#include "managers/sql/GtaAttributeListKey.h"
#include "managers/sql/GtaSettings.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <algorithm>

namespace gta_settings {

constexpr int32_t kByKeyAscending = 1;

} // namespace gta_settings

#define GTA_LIBRARY_ALLOCATION(Class)                                                                                  \
    void *Class::operator new(std::size_t size) noexcept {                                                             \
        return psys::Alloc(size);                                                                                      \
    }                                                                                                                  \
    void Class::operator delete(void *block) noexcept {                                                                \
        psys::Free(block);                                                                                             \
    }

GTA_LIBRARY_ALLOCATION(GtaAttributeListKey)
GTA_LIBRARY_ALLOCATION(GtaAttributeList)
GTA_LIBRARY_ALLOCATION(GtaArticleSettingsKey)
GTA_LIBRARY_ALLOCATION(GtaArticleSettings)

int32_t CompareGtaKeys(const ZTObject &a, const ZTObject &b) {
    int64_t d = int64_t{a.GetClassId()} - b.GetClassId();
    if (d == 0)
        d = int64_t{a.HashValue()} - b.HashValue();
    return static_cast<int32_t>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

int32_t GtaAttributeListKey::Compare(const ZTObject &other) const {
    return CompareGtaKeys(*this, other);
}

int32_t GtaArticleSettingsKey::Compare(const ZTObject &other) const {
    return CompareGtaKeys(*this, other);
}

GtaAttributeList::GtaAttributeList() {
    m_names.SetSortKind(gta_settings::kByKeyAscending);
}

int32_t GtaAttributeList::AddAttribute(int32_t attributeKey, int32_t value, const ZTWString &name) {
    if (int32_t rc = m_values.Set(attributeKey, value))
        return rc;
    return m_names.Add(name, attributeKey);
}

int32_t GtaAttributeList::GetValue(int32_t attributeKey) const {
    int32_t value = 0;
    return m_values.Lookup(attributeKey, value) ? value : 0;
}

int32_t GtaAttributeList::GetAttributesOfValue(int32_t value, LBArray2 &out) const {
    int32_t rc = out.Reset(0);
    const ZTKeyArr &keys = m_values.GetKeys();
    const ZTKeyArr &values = m_values.GetValueArr();
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        if (values.GetAt(i) != value)
            continue;
        const int32_t named = m_names.FindKey(keys.GetAt(i));
        if (named >= 0)
            rc = out.Add(*m_names.GetTextAt(named), keys.GetAt(i));
    }
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t GtaArticleSettings::AddTag(int32_t attributeKey, const ZTWString &name) {
    if (m_tags.GetCount() == 0)
        if (int32_t rc = m_tags.SetSortKind(gta_settings::kByKeyAscending))
            return rc;
    return m_tags.Add(name, attributeKey);
}

ZTWString GtaArticleSettings::GetTagName(int32_t attributeKey) const {
    const int32_t i = m_tags.FindKey(attributeKey);
    return i >= 0 ? *m_tags.GetTextAt(i) : ZTWString();
}

#include "managers/sql/GtaSettings.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <new>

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

int32_t GtaAttributeListKey::Compare(const ZTObject &other) const {
    return other.GetClassId() == kClassId ? 0 : (other.GetClassId() < kClassId ? 1 : -1);
}

ZTObject *GtaAttributeList::Clone() const {
    auto *copy = new GtaAttributeList;
    if (copy) {
        copy->m_delimiter = m_delimiter;
        copy->m_attributes = m_attributes;
    }
    return copy;
}

int32_t GtaAttributeList::AddAttribute(int32_t fieldType, int32_t projectType, const ZTWString &name) {
    m_attributes[fieldType] = Attribute{projectType, name};
    return 0;
}

int32_t GtaAttributeList::ProjectTypeOf(int32_t fieldType) const {
    const auto it = m_attributes.find(fieldType);
    return it == m_attributes.end() ? 0 : it->second.projectType;
}

int32_t GtaAttributeList::AttributesOfType(int32_t projectType, LBArray2 &out) const {
    out.Reset(0);
    int32_t rc = 0;
    for (const auto &[fieldType, attribute] : m_attributes)
        if (rc == 0 && attribute.projectType == projectType)
            rc = out.Add(attribute.name, fieldType);
    return rc;
}

int32_t GtaArticleSettingsKey::Compare(const ZTObject &other) const {
    if (other.GetClassId() != kClassId)
        return other.GetClassId() < kClassId ? 1 : -1;
    const int32_t that = static_cast<const GtaArticleSettingsKey &>(other).m_projectType;
    return m_projectType == that ? 0 : (m_projectType > that ? 1 : -1);
}

ZTObject *GtaArticleSettings::Clone() const {
    auto *copy = new GtaArticleSettings(m_projectType);
    if (copy) {
        copy->m_delimiter = m_delimiter;
        copy->m_names = m_names;
    }
    return copy;
}

int32_t GtaArticleSettings::AddAttribute(int32_t fieldType, const ZTWString &name) {
    m_names[fieldType] = name;
    return 0;
}

ZTWString GtaArticleSettings::GetAttributeName(int32_t fieldType) const {
    const auto it = m_names.find(fieldType);
    return it == m_names.end() ? ZTWString() : it->second;
}

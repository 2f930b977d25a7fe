#include "base/io/config/ZTDatabaseConfigSection.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Memory.h"

namespace {

int32_t ThreeWay(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

ZTDatabaseConfigSection::ZTDatabaseConfigSection(int32_t classId, const ZTWString &name, int32_t number)
    : m_classId(classId), m_name(name), m_number(number) {}

ZTDatabaseConfigSection::~ZTDatabaseConfigSection() = default;

void *ZTDatabaseConfigSection::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void ZTDatabaseConfigSection::operator delete(void *block) noexcept {
    psys::Free(block);
}

void ZTDatabaseConfigSection::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

int32_t ZTDatabaseConfigSection::Compare(const ZTObject &other) const {
    if (&other == this)
        return 0;
    const auto *section = dynamic_cast<const ZTDatabaseConfigSection *>(&other);
    if (!section)
        return ZTObject::Compare(other);
    if (const int32_t c = m_name.Compare(section->m_name))
        return c;
    // Three-way rather than differences: a difference of far-apart numbers does not fit.
    if (const int32_t c = ThreeWay(m_classId, section->m_classId))
        return c;
    if (const int32_t c = ThreeWay(m_number, section->m_number))
        return c;
    const int32_t count = m_values.GetCount();
    if (const int32_t c = ThreeWay(count, section->m_values.GetCount()))
        return c;
    for (int32_t i = 0; i < count; ++i) {
        if (const int32_t c = m_values.GetToAt(i).Compare(section->m_values.Translate(m_values.GetFromAt(i))))
            return c;
    }
    return 0;
}

ZTObject *ZTDatabaseConfigSection::Clone() const {
    auto *copy = new (std::nothrow) ZTDatabaseConfigSection(m_classId, m_name, m_number);
    if (!copy)
        return nullptr;
    if (copy->m_values.CopyFrom(m_values) != 0) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int32_t ZTDatabaseConfigSection::HashValue() const {
    return ZTWStringHash(m_name);
}

int32_t ZTDatabaseConfigSection::GetString(const ZTWString &key, ZTWString &out) const {
    out = m_values.Translate(key);
    return out.IsEmpty() ? 0 : 1;
}

int32_t ZTDatabaseConfigSection::GetStringA(const ZTWString &key, ZTString &out) const {
    out = ZTWideToString(m_values.Translate(key), ZTCodePageMerged);
    return out.IsEmpty() ? 0 : 1;
}

int32_t ZTDatabaseConfigSection::GetBool(const ZTWString &key, int32_t &out) const {
    const ZTWString value = m_values.Translate(key);
    switch (value.GetAt(0)) {
    case u'Y':
    case u'J':
    case u'T':
    case u'y':
    case u'j':
    case u't':
    case u'1':
        out = 1;
        break;
    default:
        out = 0;
        break;
    }
    return value.IsEmpty() ? 0 : 1;
}

int32_t ZTDatabaseConfigSection::GetBool(const ZTWString &key, int32_t &out, int32_t fallback) const {
    const int32_t found = GetBool(key, out);
    if (!found)
        out = fallback;
    return found;
}

/*
 * Keeps an owned list of database sections beside an index of their names and numbers, where
 * position i in one belongs to position i in the other. Append is the one place that adds to both
 * and DeleteSections empties both, so lookups can find a name in the index and take the section at
 * the same position. Copying goes through Assign, which clones the sections one by one.
 */
#include "base/io/config/ZTDatabaseConfig.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

ZTDatabaseConfig::ZTDatabaseConfig(int32_t classId) : m_classId(classId) {}

ZTDatabaseConfig::ZTDatabaseConfig(const ZTDatabaseConfig &other) : ZTObject(other), m_classId(other.m_classId) {
    Assign(other);
}

ZTDatabaseConfig::~ZTDatabaseConfig() {
    DeleteSections();
}

// Being noexcept, this may return null; the new expression then yields null without running the
// constructor.
void *ZTDatabaseConfig::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void ZTDatabaseConfig::operator delete(void *block) noexcept {
    psys::Free(block);
}

void ZTDatabaseConfig::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

int32_t ZTDatabaseConfig::Compare(const ZTObject &other) const {
    if (&other == this)
        return 0;
    const auto *list = dynamic_cast<const ZTDatabaseConfig *>(&other);
    if (!list)
        return ZTObject::Compare(other);
    // Only the name counts, as in HashValue: two configurations with equal names but different
    // sections compare as equal and have the same hash.
    return m_name.Compare(list->m_name);
}

ZTObject *ZTDatabaseConfig::Clone() const {
    return new (std::nothrow) ZTDatabaseConfig(*this);
}

int32_t ZTDatabaseConfig::HashValue() const {
    return ZTWStringHash(m_name);
}

void ZTDatabaseConfig::DeleteSections() {
    if (m_index.GetCount() > 0)
        m_index.Reset(0);
    for (int32_t i = 0; i < m_sections.GetCount(); ++i)
        delete GetSectionAt(i);
    m_sections.SetSize(0);
}

// Takes over the section in every case: on an error it is deleted here, so the caller must not
// touch it again.
int32_t ZTDatabaseConfig::Append(ZTDatabaseConfigSection *section) {
    int32_t rc = m_sections.Add(section);
    if (rc != 0) {
        delete section;
        return rc;
    }
    // The index and the configurations are matched by position, so they must grow together.
    rc = m_index.Add(section->GetName(), section->GetNumber());
    if (rc != 0) {
        // Takes back the entry just added, so that the list does not become longer than the index.
        m_sections.RemoveAt(m_sections.GetCount() - 1);
        delete section;
    }
    return rc;
}

int32_t ZTDatabaseConfig::Assign(const ZTDatabaseConfig &other) {
    if (&other == this)
        return 0;
    DeleteSections();
    m_name = other.m_name;
    m_currentName = other.m_currentName;
    int32_t result = 0;
    for (int32_t i = 0; i < other.m_sections.GetCount(); ++i) {
        auto *copy = static_cast<ZTDatabaseConfigSection *>(other.GetSectionAt(i)->Clone());
        // A section that cannot be copied does not stop the loop; the others still follow, and the
        // first error is returned.
        const int32_t rc = copy ? Append(copy) : ZTErr::ALLOCERR;
        if (rc != 0 && result == 0)
            result = rc;
    }
    return result;
}

int32_t ZTDatabaseConfig::IsEmpty() const {
    return m_index.GetCount() == 0 ? 1 : 0;
}

void ZTDatabaseConfig::Clear() {
    m_name.Empty();
    DeleteSections();
}

ZTDatabaseConfigSection *ZTDatabaseConfig::FindSection(const ZTWString &name) const {
    const int32_t i = m_index.FindText(name);
    if (i < 0 || i >= m_sections.GetCount())
        return nullptr;
    return GetSectionAt(i);
}

ZTDatabaseConfigSection *ZTDatabaseConfig::AddSection(const ZTWString &name, int32_t number) {
    if (m_index.FindText(name) >= 0)
        return nullptr;
    // Zero asks for the next number by count: with two sections present the new one gets 3. Other
    // numbers are taken as given.
    if (number == 0)
        number = m_index.GetCount() + 1;
    auto *section = new (std::nothrow) ZTDatabaseConfigSection(1, name, number);
    if (!section)
        return nullptr;
    return Append(section) == 0 ? section : nullptr;
}

// After an error, out keeps the names added so far.
int32_t ZTDatabaseConfig::GetNames(LBArray2 &out) const {
    if (out.GetCount() > 0)
        out.Reset(0);
    for (int32_t i = 0; i < m_index.GetCount(); ++i) {
        // A name that could not be added would silently be missing from the choice.
        if (const int32_t rc = out.Add(*m_index.GetTextAt(i), m_index.GetKeyAt(i)))
            return rc;
    }
    return 0;
}

void ZTDatabaseConfig::SetSectionNumber(int32_t i, int32_t number) {
    if (i < 0 || i >= m_sections.GetCount())
        return;
    GetSectionAt(i)->SetNumber(number);
    // The number is held by the section and by the index, and GetNames reads the index, so both
    // must change together.
    m_index.SetKeyAt(i, number);
}

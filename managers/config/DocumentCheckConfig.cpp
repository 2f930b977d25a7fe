/*
 * Holds a numbered, named list of document checks, filled with clones through SetEntries and read
 * out as objects or as one line of names.
 */
#include "managers/config/DocumentCheckConfig.h"

#include "platform/sys/Memory.h"

DocumentCheckConfig::DocumentCheckConfig(int32_t number, const ZTWString &name) : m_number(number), m_name(name) {}

DocumentCheckConfig::DocumentCheckConfig(const DocumentCheckConfig &other)
    : ZTObject(other), m_number(other.m_number), m_name(other.m_name) {
    m_entries.CopyFrom(other.m_entries);
}

DocumentCheckConfig::~DocumentCheckConfig() = default;

void *DocumentCheckConfig::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DocumentCheckConfig::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t DocumentCheckConfig::SetEntries(const ZTObjArr &entries, int32_t replace) {
    // The old entries go before the copying starts, so with replace set the argument must not be
    // this object's own list.
    if (replace)
        m_entries.Reset(0);
    return m_entries.AddCopies(entries);
}

ZTWString DocumentCheckConfig::GetEntryNames() const {
    ZTWString names;
    for (int32_t i = 0; i < m_entries.GetCount(); ++i) {
        const auto *entry = dynamic_cast<const DocumentCheckEntry *>(m_entries.GetAt(i));
        if (!entry)
            continue;
        // Entries a and b give "a,b"; an empty first name leaves no leading comma.
        if (!names.IsEmpty())
            names += u",";
        names += entry->GetName();
    }
    return names;
}

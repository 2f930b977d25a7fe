#include "managers/objects/Pagination.h"

#include "base/core/string/ZTWString.h"
#include "datamodel/pagData.h"
#include "platform/sys/Memory.h"

Pagination::Pagination(ZTUnknown *context, const pavData &row) : m_context(context), m_data(row) {}

Pagination::~Pagination() = default;

void *Pagination::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void Pagination::operator delete(void *block) noexcept {
    psys::Free(block);
}

ZTUnknown *Pagination::QueryInterface(int32_t id) {
    if (id == kClassId) {
        AddRef();
        return this;
    }
    return m_context ? m_context->QueryInterface(id) : nullptr;
}

int32_t Pagination::AddEntry(pagData *entry) {
    if (!entry)
        return 0;
    if (m_entries.Find(entry->pagdokkeyi)) {
        delete entry;
        return 0;
    }
    const int32_t err = m_entries.Insert(entry);
    if (err)
        delete entry;
    return err;
}

int32_t Pagination::IsMirrored(int32_t page) const {
    const int64_t last = static_cast<int64_t>(m_data.pavmiri) + m_data.pavnpgi;
    return m_data.pavmiri > 0 && page > m_data.pavmiri && page <= last ? 1 : 0;
}

int32_t Pagination::MapPage(int32_t page) const {
    if (!IsMirrored(page))
        return page;
    return m_data.pavmiri + m_data.pavnpgi - page + 1;
}

int16_t Pagination::GetFirstPage(int32_t document) const {
    const auto *entry = static_cast<const pagData *>(m_entries.Find(document));
    return entry ? entry->pagpags : 0;
}

int16_t Pagination::GetPageNumber(int32_t document, int16_t page, ZTWString *prefix, ZTWString *postfix) const {
    if (prefix)
        prefix->Empty();
    if (postfix)
        postfix->Empty();
    const auto *entry = static_cast<const pagData *>(m_entries.Find(document));
    if (!entry || entry->pagpags <= 0)
        return 0;
    if (prefix)
        *prefix = entry->pagprec;
    if (postfix)
        *postfix = entry->pagposc;
    const int16_t number = static_cast<int16_t>(entry->pagpags + page);
    return number > 0 ? static_cast<int16_t>(MapPage(number)) : number;
}

/*
 * Collects where a linked element stands, one entry per pair of catalogue variant and pagination
 * variant. AddOccurrence finds or creates the entry and files the page in it; the query methods
 * read the entries back by the same pair. The hash table owns the entries, so pointers from
 * FindEntry are borrowed and end with the link.
 */
#include "managers/objects/LinkHLO.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/LinkInfoData.h"
#include "managers/objects/BusinessObject.h"

_LinkInfo::_LinkInfo(int32_t variantKey, int32_t paginationKey, const ZTWString &name)
    : m_variantKey(variantKey), m_paginationKey(paginationKey), m_name(name) {
    m_paginated.SetSorted(1);
    m_other.SetSorted(1);
}

int32_t _LinkInfo::AddPage(int32_t page, int32_t flag) {
    // Only the low 16 bits decide: flag 1 files the page as paginated, flag 0x10000 among the
    // others.
    return (flag & 0xFFFF) != 0 ? m_paginated.AddUnique(page) : m_other.AddUnique(page);
}

int32_t _LinkInfo::GetPages(ZTKeyArr &paginated, ZTKeyArr &other) const {
    // If the first copy fails, the second output is left as it was.
    int32_t rc = paginated.AssignKeys(m_paginated);
    if (rc == 0)
        rc = other.AssignKeys(m_other);
    return rc;
}

LinkHLO::LinkHLO(ZTUnknown *context, const lnkData &row) : m_context(context) {
    m_row = row;
}

LinkHLO::~LinkHLO() {
    m_entries.Clear();
}

ZTUnknown *LinkHLO::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

_LinkInfo *LinkHLO::FindEntry(int32_t paginationKey, int32_t variantKey) const {
    // The table takes the variant key first, since that is the entry's hash, and the pagination
    // key second: the reverse of this method's parameters.
    return static_cast<_LinkInfo *>(m_entries.Find(variantKey, paginationKey));
}

int32_t LinkHLO::AddOccurrence(const LinkInfoData &occurrence) {
    _LinkInfo *entry = FindEntry(occurrence.pavkeyi, occurrence.kavkeyi);
    if (!entry) {
        entry = new _LinkInfo(occurrence.kavkeyi, occurrence.pavkeyi, occurrence.probez);
        if (!entry)
            return ZTErr::ALLOCERR;
        // Insert receives only the pagination key, as the entry supplies the variant key through
        // Hash. Both must match what FindEntry looks up, or each occurrence would create another
        // entry.
        const int32_t rc = m_entries.Insert(entry, occurrence.pavkeyi);
        if (rc != 0) {
            // The table does not own an entry it refused, so it is freed here.
            delete entry;
            return rc;
        }
    }
    ZTDiscard(entry->AddPage(occurrence.pagenum, occurrence.pagflag),
              "a page that cannot be filed is left out: the reference then shows no page");
    return 0;
}

int32_t LinkHLO::GetPaginationKeys(ZTKeyArr &keys) {
    keys.FreeBlock();
    keys.SetSorted(1);
    for (ZTHashObj *obj = m_entries.First(); obj; obj = m_entries.Next()) {
        // Entries of different variants can share a pagination key: variants 1 and 2 under
        // pagination 7 yield a single 7.
        const int32_t rc = keys.AddUnique(static_cast<const _LinkInfo *>(obj)->GetPaginationKey());
        if (rc != 0)
            return rc;
    }
    return 0;
}

ZTWString LinkHLO::GetElementName(int32_t variantKey, int32_t paginationKey) const {
    const _LinkInfo *entry = FindEntry(paginationKey, variantKey);
    return entry ? entry->GetName() : ZTWString();
}

int32_t LinkHLO::GetPages(int32_t paginationKey, int32_t variantKey, ZTKeyArr &paginated, ZTKeyArr &other) const {
    // Emptied before the lookup, so a pair without an entry does not leave old pages in the
    // outputs.
    paginated.FreeBlock();
    other.FreeBlock();
    int32_t rc = 0;
    if (const _LinkInfo *entry = FindEntry(paginationKey, variantKey))
        rc = entry->GetPages(paginated, other);
    // Sorting also runs after a failed copy, whose code is still returned.
    paginated.Sort();
    other.Sort();
    return rc;
}

int32_t LinkHLO::HasEntry(int32_t paginationKey, int32_t variantKey) const {
    return FindEntry(paginationKey, variantKey) ? 1 : 0;
}

/*
 * Collects the page ranges of a catalogue's documents and checks typed page numbers against them.
 * Load refills two lists through Add: the ranges, sorted and unique by first page, serve
 * IsValidPage, and the documents in the order added serve ProposedPage. Both lists have to be
 * filled and cleared together, or the proposal would come from other documents than the check.
 */
#include "modules/fields/WorkingPageRanges.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/bnuData.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/pavData.h"
#include "datamodel/strData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <climits>

void WorkingPageRanges::Add(int32_t first, int32_t last, int32_t documentKey) {
    // Recorded before the duplicate check, so a document whose first page is already listed is
    // still found by its key.
    m_documents.push_back({documentKey, first});
    for (const Range &range : m_ranges)
        if (range.first == first)
            return;
    m_ranges.push_back({first, last});
    std::stable_sort(m_ranges.begin(), m_ranges.end(),
                     [](const Range &a, const Range &b) { return a.first < b.first; });
}

int32_t WorkingPageRanges::ProposedPage(int32_t documentKey) const {
    int32_t page = m_documents.empty() ? 0 : m_documents.front().first;
    // There is no early exit: of two entries with the same key the later one wins, and an unknown
    // key keeps the first document's page.
    for (const Added &document : m_documents)
        if (document.key == documentKey)
            page = document.first;
    return page;
}

bool WorkingPageRanges::IsValidPage(const ZTWString &text, int32_t &number) const {
    number = 0;
    const int32_t length = text.GetLength();
    if (length == 0)
        return false;
    int64_t value = 0;
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = text.GetAt(i);
        if (c < u'0' || c > u'9')
            return false;
        // Longer than any page number: no range can hold it.
        value = value * 10 + (c - u'0');
        // Tested after each digit, so value is at most INT32_MAX before the next multiplication
        // and cannot overflow 64 bits. Leading zeros pass: "007" reads as 7.
        if (value > INT32_MAX)
            return false;
    }
    for (const Range &range : m_ranges)
        if (range.first <= value && value <= range.last) {
            number = static_cast<int32_t>(value);
            return true;
        }
    return false;
}

int32_t WorkingPageRanges::Load(DataModelFactory *factory, int32_t catalogKey) {
    Clear();
    ZTObjArr rows;
    if (const int32_t rc = ClientDokMgr(factory).LoadFiltered(katKeyObj(catalogKey), strKeyObj(), bnuKeyObj(),
                                                              pavKeyObj(), kavKeyObj(), 1, rows)) {
        Clear();
        return rc;
    }
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const dokData *>(rows.GetAt(i)))
            Add(row->doksnei, row->doksnli, row->dokkeyi);
    return 0;
}

/*
 * Compares the stored spread number and place of each page with the open host document and moves
 * pages where the two differ. ApplyToDocument reads the rows and lets CheckFirstSpread judge them
 * against the first page number; only if they pass does ArrangeSpreads walk them spread by spread
 * along the host's pages. Either check can find the rows inconsistent; that goes to the log and
 * leaves the result code alone.
 */
#include "modules/documents/DocPageRecords.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTDiscard.h"
#include "db/LongKeyObj.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

namespace doc_page_records {

constexpr int32_t kTextInconsistent = 0x60731;
// Above any stored place: no first-spread row seen.
constexpr int32_t kNoPlace = 99;

// The cast is unchecked: the array must hold dpgData objects and the index must lie inside it.
const dpgData &Row(const ZTObjArr &rows, int32_t i) {
    return *static_cast<const dpgData *>(rows.GetAt(i));
}

// The document's page at the 1-based number with its page info; false outside the pages.
bool PageAt(const IxUIDRef &host, int32_t number, IxUIDRef &page, IxLayObjInfo &info) {
    if (number < 1 || number > IxPageUtils::GetPageCount(host))
        return false;
    // Callers count pages from 1 and the host lookup counts from 0, so page 1 is index 0.
    IxUIDRefUtils::GetRelatedOne(page, host, number - 1);
    return !page.IsNull() && IxLayObjUtils::GetPageInfo(page, info) == 0;
}

} // namespace doc_page_records

using namespace doc_page_records;

int32_t DocPageRecords::ReportInconsistent(Document &document) {
    auto *entry =
        new (std::nothrow) DocumentCheckLogEntry(document.GetDvfKey().dvfkeyi, GetTextById(kTextInconsistent));
    if (!entry)
        return ZTErr::ALLOCERR;
    LongKeyObj key;
    // On success the entry belongs to the log store and must not be touched again; only a refused
    // entry is deleted here.
    if (const int32_t rc = LogMgr(m_factory).AddLogEntry(entry, key); rc != 0) {
        // The store did not take it: it is still ours.
        delete entry;
        return rc;
    }
    return 0;
}

DocPageRecords::FirstSpread DocPageRecords::CheckFirstSpread(const ZTObjArr &rows, int32_t firstPage) {
    // Without a row for spread 0 the value stays at 99, which matches neither test below, so the
    // rows are applied.
    int32_t smallest = kNoPlace;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (Row(rows, i).dpgspns == 0 && Row(rows, i).dpgspos < smallest)
            smallest = Row(rows, i).dpgspos;
    const bool odd = (firstPage % 2) != 0;
    // Example with smallest place 0: first page 5 and one row gives Nothing, first page 5 and
    // three rows gives Inconsistent, first page 4 gives Apply. With smallest place 1 it is the
    // even first page that is inconsistent.
    if (smallest == 0 && odd && rows.GetCount() < 2)
        return FirstSpread::Nothing;
    if ((smallest == 0 && odd) || (smallest == 1 && !odd))
        return FirstSpread::Inconsistent;
    return FirstSpread::Apply;
}

int32_t DocPageRecords::ApplyToDocument(const IxUIDRef &host, Document &document) {
    if (!m_factory || document.GetDvfKey().dvfkeyi == 0 || !document.IsMainVariant() ||
        document.IsDefaultCatalogVariant())
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = DocumentMgr(m_factory).GetDocumentPageRows(document.GetDokKey(), rows); rc != 0)
        return rc;
    int32_t first = 0, last = 0;
    document.GetPageRange(first, last);
    int32_t inconsistent = 0;
    int32_t rc = 0;
    switch (CheckFirstSpread(rows, first)) {
    case FirstSpread::Nothing:
        return 0;
    case FirstSpread::Inconsistent:
        inconsistent = 1;
        break;
    case FirstSpread::Apply:
        rc = ArrangeSpreads(host, rows, inconsistent);
        break;
    }
    if (inconsistent)
        ZTDiscard(ReportInconsistent(document), "a finding for the log, not a failure of the open");
    return rc;
}

int32_t DocPageRecords::ArrangeSpreads(const IxUIDRef &host, const ZTObjArr &rows, int32_t &inconsistent) {
    inconsistent = 0;
    ZTKeyArr spreads;
    bool arranged = false;
    // The first pass collects the distinct spread numbers and notes whether a row differs from
    // spread 0, place 0.
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        if (spreads.AddUnique(Row(rows, i).dpgspns) != 0)
            return ZTErr::ALLOCERR;
        arranged = arranged || Row(rows, i).dpgspns != 0 || Row(rows, i).dpgspos != 0;
    }
    if (!arranged) {
        inconsistent = rows.GetCount() > 1 ? 1 : 0;
        return 0;
    }
    int32_t cursor = 0;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        const int32_t spread = spreads.GetAt(s);
        IxUIDRef firstPage;
        IxLayObjInfo firstInfo;
        // When the host has fewer pages than the rows describe, the work ends here without an
        // error; spreads already moved stay moved.
        if (!PageAt(host, cursor + 1, firstPage, firstInfo))
            return 0;
        int32_t count = 0;
        bool move = false;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            if (Row(rows, i).dpgspns != spread)
                continue;
            IxUIDRef page;
            IxLayObjInfo info;
            // A page is out of place when it does not exist, has another place than its row, or
            // lies in another spread than the first page of this group. One such page is enough,
            // so later ones are no longer looked up, but the loop runs on because count needs all
            // the rows.
            if (!move && (!PageAt(host, cursor + count + 1, page, info) ||
                          info.GetPagePos() != Row(rows, i).dpgspos || info.GetSpread() != firstInfo.GetSpread()))
                move = true;
            ++count;
        }
        // All rows can match while the host's spread holds further pages. Two rows that fit the
        // first two pages of a three-page spread give count 2 against 3, so the spread is rebuilt.
        if (!move)
            move = count != IxUIDRefUtils::GetGeometryValue(firstInfo.GetSpread());
        if (!move) {
            // The cursor is the number of host pages left in place so far. With cursor 1 and a
            // matching spread of two pages it becomes 3, and the next spread is compared from page
            // 4.
            cursor += count;
            continue;
        }
        IxUIDRef target;
        for (int32_t i = 0, k = 0; i < rows.GetCount(); ++i) {
            if (Row(rows, i).dpgspns != spread)
                continue;
            IxUIDRef page;
            IxLayObjInfo info;
            if (!PageAt(host, cursor + 1, page, info))
                return 0;
            info.SetSpread(target);
            info.SetPagePos(Row(rows, i).dpgspos);
            // The index counts the pages within the target spread from 0 in row order and is
            // independent of the place: a lone page in place 1 still has index 0.
            info.SetPageIndex(k++);
            if (const int32_t rc = IxPageUtils::MovePage(page, info); rc != 0)
                return rc;
            // The spread the first page went to takes the rest.
            IxLayObjInfo moved;
            if (IxLayObjUtils::GetPageInfo(page, moved) == 0)
                target = moved.GetSpread();
        }
    }
    return 0;
}

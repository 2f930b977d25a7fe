// The area calculation: the reference area of every page of a range, the absolute area of every
// element (its areas by their weights) and its relative area, and writing them with the areas
// and shares of a save. A reference area of 0 gives a relative area of 0.
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "datamodel/proData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/domain/components/AreaPageRange.h"
#include "managers/domain/components/ComponentArea.h"
#include "managers/domain/components/ComponentAreaMgrImpl.h"
#include "managers/domain/components/ComponentAreaShare.h"
#include "managers/domain/components/ElementArea.h"
#include "managers/domain/components/KomToSrfInfo.h"
#include "managers/domain/components/KomToSrfInfoArr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientSpzMgr.h"
#include "managers/proxies/ClientSrfMgr.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ComponentAreaSelector.h"
#include "managers/values/ValueObject.h"

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <new>

namespace component_area_calculation {

// One log text, formatted with the library's formatter (32-bit "%ld", "%f" in the C locale).
void Log(ZTWriter *log, const char *format, ...) {
    // A null log switches logging off before any text is formatted; RecalculateElementAreas runs
    // the calculation that way.
    if (!log)
        return;
    va_list args;
    va_start(args, format);
    ZTString text;
    text.FormatV(format, args);
    va_end(args);
    log->WriteString(text);
}

// The number of pages of the range, 0 when it runs backwards or does not fit a table.
int32_t PageCount(const AreaPageRange &range) {
    // Both ends count, so pages 5 to 8 give 4. The 64-bit sum cannot overflow, and it is narrowed
    // only after the check.
    const int64_t count = int64_t(range.lastPage) - int64_t(range.firstPage) + 1;
    return count < 1 || count > INT32_MAX ? 0 : static_cast<int32_t>(count);
}

// A zeroed table of one double per page of the range; null when it cannot be had.
std::unique_ptr<double[]> NewPageTable(const AreaPageRange &range) {
    // The trailing parentheses zero the entries, which IsPageBased relies on when it adds to its
    // table. Null stands for an empty or oversized range as well as for lack of memory.
    const int32_t count = PageCount(range);
    return std::unique_ptr<double[]>(count > 0 ? new (std::nothrow) double[count]() : nullptr);
}

// Mode 0 leaves excluded areas out of the reference and is the only one that can be page based,
// mode 1 counts them too, and mode 2 takes one fixed reference from the two factors of the range.
bool ValidMode(const AreaPageRange &range) {
    return range.mode >= 0 && range.mode <= 2;
}

// The first area of the share's component that lies within the share's pages.
const ComponentArea *AreaOfShare(const ZTObjArr &areas, const ComponentAreaShare &share) {
    // Both ends of the area must lie within the share's pages: a share for pages 4 to 6 takes an
    // area on 5 to 6 but not one on 6 to 7. The order of the areas decides when several fit.
    for (int32_t i = 0; i < areas.GetCount(); ++i) {
        const auto *area = dynamic_cast<const ComponentArea *>(areas.GetAt(i));
        if (!area)
            continue;
        const srfData &row = area->GetRow();
        if (row.srfkomkeyi == share.GetComponentKey() && share.GetFirstPage() <= row.srfsnei &&
            row.srfsnei <= share.GetLastPage() && share.GetFirstPage() <= row.srfsnli &&
            row.srfsnli <= share.GetLastPage())
            return area;
    }
    return nullptr;
}

double Relative(double absolute, double reference) {
    // An empty reference (no counted area on the page, or none at all) has no ratio to give.
    return reference != 0.0 ? absolute / reference : 0.0;
}

// The element-area records of a table in table order.
template <class Visit> int32_t ForEachRecord(ZTHashTable &table, Visit visit) {
    // First and Next move a position kept by the table itself, so a visitor must not start a
    // second walk over the same table. The first nonzero result ends the walk and is returned.
    for (ZTHashObj *obj = table.First(); obj; obj = table.Next())
        if (int32_t rc = visit(*static_cast<ElementArea *>(obj)))
            return rc;
    return 0;
}

} // namespace component_area_calculation

using namespace component_area_calculation;

// Spreads each area evenly over those of its pages that lie in the range and sums the parts per
// page. The result goes on to CalculateElementAreas, which must get the same range.
int32_t ComponentAreaMgrImpl::CalculateReferenceAreas(const ZTObjArr &areas, const AreaPageRange &range,
                                                      double *reference, ZTWriter *log) {
    if (!reference)
        return ZTErr::ALLOCERR;
    const int32_t first = range.firstPage, last = range.lastPage, count = PageCount(range);
    // The loop below adds to the entries, and an unknown mode leaves these zeros as the result.
    for (int32_t p = 0; p < count; ++p)
        reference[p] = 0.0;
    Log(log, "Calculating reference areas: nFirstPage = %ld, nLastPage = %ld, nCount = %ld\n", first, last, count);
    // The areas play no part in this mode: factors of 200 and 300 give 60000 on every page.
    if (range.mode == 2) {
        for (int32_t p = 0; p < count; ++p)
            reference[p] = range.referenceFactor1 * range.referenceFactor2;
        return 0;
    }
    if (range.mode != 0 && range.mode != 1)
        return 0;
    for (int32_t j = 0; j < areas.GetCount(); ++j) {
        const auto *area = dynamic_cast<const ComponentArea *>(areas.GetAt(j));
        if (!area)
            continue;
        const srfData &row = area->GetRow();
        if (row.srfsnei > last || row.srfsnli < first)
            continue;
        if (range.mode == 0 && area->IsExcluded())
            continue;
        const double value = area->GetArea(ComponentArea::SquarePoints);
        // The area's pages are clipped to the range: an area on pages 3 to 6 in a range of 5 to 8
        // gives a = 5 and b = 6.
        const int32_t a = row.srfsnei > first ? row.srfsnei : first;
        const int32_t b = row.srfsnli < last ? row.srfsnli : last;
        Log(log, " iSrf = %ld: nKomKey = %ld, area = %f, nAreaFirst = %ld, nAreaLast = %ld\n", j, row.srfkomkeyi, value,
            a, b);
        for (int32_t p = a; p <= b; ++p) {
            // The whole area is shared among the clipped pages, so 600 with a = 5 and b = 6 adds
            // 300 to each. The divisor is at least 1, since the loop runs only when a <= b.
            reference[p - first] += value / (b - a + 1);
            Log(log, "\tadding one part of %ld to ref area for page %ld\n", b - a + 1, p);
        }
    }
    return 0;
}

// Adds up area times weight over the shares of each element, then has CalculateRelativeAreas fill
// in the ratios from the finished sums. A share without a fitting area is passed over without an
// error.
int32_t ComponentAreaMgrImpl::CalculateElementAreas(const ZTObjArr &areas, const ZTObjArr &shares,
                                                    const kavKeyObj &variant, const AreaPageRange &range,
                                                    const double *reference, ZTHashTable &elementAreas, ZTWriter *log) {
    if (range.lastPage < range.firstPage || areas.GetCount() == 0 || !ValidMode(range) || !reference)
        return 0;
    elementAreas.Clear();
    Log(log, "\nCalculating absolute element areas:\n");
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < shares.GetCount(); ++i) {
        const auto *share = dynamic_cast<const ComponentAreaShare *>(shares.GetAt(i));
        const ComponentArea *area = share ? AreaOfShare(areas, *share) : nullptr;
        if (!area)
            continue;
        const srfData &row = area->GetRow();
        const int32_t element = share->GetRow().spzprokeyi;
        // An element may have several shares, so only its first one creates the record. The
        // excluded flag is that of the area met first; later areas do not change it.
        auto *record = static_cast<ElementArea *>(elementAreas.Find(element));
        if (!record) {
            record = new (std::nothrow) ElementArea(element, area->IsExcluded());
            if (!record) {
                rc = ZTErr::ALLOCERR;
                break;
            }
            rc = elementAreas.Insert(record);
            // The table did not take the record, so it is still owned here.
            if (rc) {
                delete record;
                break;
            }
        }
        const double part = area->GetArea(ComponentArea::SquarePoints) * share->GetWeight();
        // An area of 600 with weight 0.5 adds 300, and a second one of 200 with weight 1 brings
        // the element to 500.
        record->absoluteArea += part;
        // -1 stands for no page yet. The span only grows: areas on page 3 and on page 6 leave 3 to
        // 6, which IsPageBased then sees as more than one page.
        if (record->firstPage == -1 || record->firstPage > row.srfsnei)
            record->firstPage = row.srfsnei;
        if (record->lastPage == -1 || record->lastPage < row.srfsnli)
            record->lastPage = row.srfsnli;
        Log(log, "iSpz = %ld: komkeyi = %ld, area = %f added to element %ld, total element area = %f\n", i,
            row.srfkomkeyi, part, element, record->absoluteArea);
    }
    if (rc == 0) {
        Log(log, "\nCalculating relative element areas:\n");
        rc = CalculateRelativeAreas(variant, range, reference, elementAreas, log);
    }
    if (rc)
        elementAreas.Clear();
    return rc;
}

// Decides whether the elements can be measured against their own pages; a single counted element
// that cannot makes the whole calculation use the mean instead.
int32_t ComponentAreaMgrImpl::IsPageBased(const kavKeyObj &variant, const AreaPageRange &range,
                                          ZTHashTable &elementAreas, double *pageTable) {
    if (range.mode != 0 || !range.pageBased)
        return 0;
    ClientElementMgr elements(Registry());
    int32_t pageBased = 1;
    for (ZTHashObj *obj = elementAreas.First(); obj && pageBased; obj = elementAreas.Next()) {
        auto &record = *static_cast<ElementArea *>(obj);
        // Excluded elements get no relative area in mode 0, so their pages have no say here.
        if (record.excludedFlag)
            continue;
        if (!range.pagesFromComponents) {
            pageBased = record.firstPage != -1 && record.firstPage == record.lastPage;
            continue;
        }
        // Here the page comes from the cached element, not from its areas. An element that is not
        // cached, spans several pages or lies outside the range ends the page-based way; the range
        // check also keeps the index below inside the table.
        const Element *element = elements.FindElement(proKeyObj(record.elementKey, variant.kavkeyi), 1);
        const int32_t page = element ? element->GetData().prosnei : 0;
        if (!element || page != element->GetData().prosnli || page < range.firstPage || page > range.lastPage) {
            pageBased = 0;
            continue;
        }
        record.firstPage = record.lastPage = page;
        // If a later element ends the walk, these partial sums stay unused, since
        // CalculateRelativeAreas reads the table only when the answer is 1.
        pageTable[page - range.firstPage] += record.absoluteArea;
    }
    return pageBased;
}

// Divides each absolute area by the entry of the element's page when IsPageBased agrees, otherwise
// by the mean reference per page. With references of 100 and 300 on two pages the mean is 200, so
// an element of 50 gets 0.25.
int32_t ComponentAreaMgrImpl::CalculateRelativeAreas(const kavKeyObj &variant, const AreaPageRange &range,
                                                     const double *reference, ZTHashTable &elementAreas,
                                                     ZTWriter *log) {
    std::unique_ptr<double[]> pageTable = NewPageTable(range);
    if (!pageTable)
        return ZTErr::ALLOCERR;
    const int32_t count = PageCount(range);
    // Must come before the records are visited, because it fills pageTable and can replace the
    // pages in the records.
    const int32_t pageBased = IsPageBased(variant, range, elementAreas, pageTable.get());
    Log(log, "bDoPageBasedRelArea = %d\n", pageBased);
    double mean = 0.0;
    if (!pageBased) {
        for (int32_t p = 0; p < count; ++p)
            mean += reference[p];
        // count is at least 1 here, because NewPageTable gives no table for an empty range.
        mean /= count;
        Log(log, "reference area per page = %f, nPageCount = %ld\n", mean, count);
    }
    return ForEachRecord(elementAreas, [&](ElementArea &record) {
        Log(log, "Element %ld: ", record.elementKey);
        if (range.mode == 0 && record.excludedFlag) {
            Log(log, "\n");
            return 0;
        }
        double base = mean;
        if (pageBased) {
            // A page outside the range (possible when the pages come from the areas) has no entry.
            const int64_t index = int64_t(record.firstPage) - range.firstPage;
            // Elements placed by their own page are measured against each other: 300 and 100 on
            // one page give 0.75 and 0.25. Elements placed by their areas are measured against the
            // reference areas.
            const double *table = range.pagesFromComponents ? pageTable.get() : reference;
            base = index >= 0 && index < count ? table[index] : 0.0;
        }
        record.relativeArea = Relative(record.absoluteArea, base);
        Log(log, "abs. area = %f, reference area = %f, rel. area = %f\n", record.absoluteArea, base,
            record.relativeArea);
        return 0;
    });
}

int32_t ComponentAreaMgrImpl::WriteElementAreas(const kavKeyObj &variant, ZTHashTable &elementAreas, bool toCache) {
    if (toCache) {
        ClientElementMgr elements(Registry());
        return ForEachRecord(elementAreas, [&](ElementArea &record) {
            // An element that is not in the cache is passed over.
            if (Element *cached = elements.FindElement(proKeyObj(record.elementKey, variant.kavkeyi), 1))
                cached->SetAra(record.absoluteArea, record.relativeArea);
            return 0;
        });
    }
    ClientProMgr table(Registry());
    return ForEachRecord(elementAreas, [&](ElementArea &record) {
        return table.UpdateAreas(proKeyObj(record.elementKey, variant.kavkeyi), record.absoluteArea,
                                 record.relativeArea);
    });
}

// The areas must be stored first: their keys come back from the insert, and written carries them,
// with component and pages, to the shares.
int32_t ComponentAreaMgrImpl::InsertAreasAndShares(const ZTObjArr &areas, const ZTObjArr &shares,
                                                   KomToSrfInfoArr &written) {
    ClientSrfMgr areaTable(Registry());
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < areas.GetCount(); ++i) {
        const auto *area = dynamic_cast<const ComponentArea *>(areas.GetAt(i));
        if (!area)
            continue;
        const srfData &row = area->GetRow();
        srfKeyObj key;
        rc = areaTable.InsertReturningKey(row, key);
        KomToSrfInfo info;
        info.componentKey = row.srfkomkeyi;
        info.firstPage = row.srfsnei;
        info.lastPage = row.srfsnli;
        info.newAreaKey = key.srfkeyi;
        if (rc == 0)
            rc = written.Add(info);
    }
    ClientSpzMgr shareTable(Registry());
    for (int32_t i = 0; rc == 0 && i < shares.GetCount(); ++i) {
        auto *share = dynamic_cast<ComponentAreaShare *>(shares.GetAt(i));
        if (!share)
            continue;
        // The first stored area of the component that overlaps the share's pages wins. A share for
        // pages 4 to 6 skips an area on 1 to 3 and takes one on 5 to 6. A share without a match is
        // not stored, and that is no error.
        for (int32_t w = 0; w < written.GetCount(); ++w) {
            const KomToSrfInfo &info = written.GetAt(w);
            if (info.componentKey != share->GetComponentKey() || info.firstPage > share->GetLastPage() ||
                info.lastPage < share->GetFirstPage())
                continue;
            // This changes the caller's share object, and it keeps the key even when the insert
            // fails.
            share->SetAreaKey(info.newAreaKey);
            rc = shareTable.InsertChecked(share->GetRow());
            break;
        }
    }
    return rc;
}

int32_t ComponentAreaMgrImpl::SaveComponentAreas(const kavKeyObj &variant, const ZTObjArr &areas,
                                                 const ZTObjArr &shares, const AreaPageRange &range, ZTWriter *log) {
    if (variant.kavkeyi == 0 || range.lastPage < range.firstPage || areas.GetCount() == 0 || !ValidMode(range))
        return 0;
    Log(log, "\n");
    Log(log, "ComponentAreaMgr::SaveComponentAreas(): nFirstPage = %ld, nLastPage = %ld\n", range.firstPage,
        range.lastPage);
    std::unique_ptr<double[]> reference = NewPageTable(range);
    // The range was checked above, so null means too little memory or more pages than PageCount
    // can return.
    if (!reference)
        return ZTErr::ALLOCERR;
    int32_t rc = CalculateReferenceAreas(areas, range, reference.get(), log);
    if (rc)
        return rc;
    Log(log, "Reference areas per page:\n");
    // The total serves the log only.
    double total = 0.0;
    for (int32_t p = 0; p < PageCount(range); ++p) {
        Log(log, "Page %ld: %f\n", range.firstPage + p, reference[p]);
        total += reference[p];
    }
    Log(log, "Total reference ares: %f\n", total);
    ZTHashTable elementAreas;
    elementAreas.SetUnique(1);
    rc = CalculateElementAreas(areas, shares, variant, range, reference.get(), elementAreas, log);
    if (rc)
        return rc;
    KomToSrfInfoArr written;
    rc = RunInSessionTransaction(Registry(), {"srf", "spz", "pro"}, [&]() -> int32_t {
        const int32_t step = InsertAreasAndShares(areas, shares, written);
        return step ? step : WriteElementAreas(variant, elementAreas, false);
    });
    // The cached elements follow what was committed.
    if (rc == 0)
        ZTDiscard(WriteElementAreas(variant, elementAreas, true),
                  "the cached elements only follow what was committed; the commit is the result");
    return rc;
}

int32_t ComponentAreaMgrImpl::RecalculateElementAreas(const kavKeyObj &variant, const AreaPageRange &range) {
    if (variant.kavkeyi == 0 || range.lastPage < range.firstPage)
        return 0;
    std::unique_ptr<double[]> reference = NewPageTable(range);
    if (!reference)
        return ZTErr::ALLOCERR;
    ZTObjArr keys, areas, shares, ofArea;
    int32_t rc = ObjectMgr(Registry(), ComponentArea::kStoreId)
                     .Select(ComponentAreaSelector(variant.kavkeyi, 0, range.firstPage, range.lastPage), keys, 1);
    if (rc == 0)
        rc = FindComponentAreas(keys, areas);
    for (int32_t i = 0; rc == 0 && i < areas.GetCount(); ++i) {
        const srfData &row = static_cast<const ComponentArea *>(areas.GetAt(i))->GetRow();
        rc = SelectAreaShares(srfKeyObj(row.srfkeyi), ofArea);
        // A cached share knows its area but no pages: it counts on the pages of that area.
        for (int32_t s = 0; rc == 0 && s < ofArea.GetCount(); ++s) {
            const auto &share = *static_cast<const ComponentAreaShare *>(ofArea.GetAt(s));
            // -1 marks a share without pages. Left as it is, AreaOfShare would find no area for
            // it, since no page number from 0 up is <= -1.
            auto *paged = new ComponentAreaShare(Registry(), share.GetRow(), share.GetComponentKey(),
                                                 share.GetFirstPage() == -1 ? row.srfsnei : share.GetFirstPage(),
                                                 share.GetLastPage() == -1 ? row.srfsnli : share.GetLastPage());
            rc = paged ? shares.AddOwned(paged) : ZTErr::ALLOCERR;
        }
    }
    ZTHashTable elementAreas;
    elementAreas.SetUnique(1);
    if (rc == 0)
        rc = CalculateReferenceAreas(areas, range, reference.get(), nullptr);
    if (rc == 0)
        rc = CalculateElementAreas(areas, shares, variant, range, reference.get(), elementAreas, nullptr);
    if (rc)
        return rc;
    // Only the element rows are written, as the areas and shares came from the caches unchanged.
    return RunInSessionTransaction(Registry(), {"pro"},
                                   [&]() -> int32_t { return WriteElementAreas(variant, elementAreas, false); });
}

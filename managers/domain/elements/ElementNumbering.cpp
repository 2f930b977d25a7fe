// The order (pronums) and printed position numbers (propnrs) of the cached elements on an open
// document's pages. A document is named by the key of its catalogue document (document and
// catalogue variant): the open document is the one whose variant file lies in that variant.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/PageRange.h"
#include "managers/objects/PositionNumbers.h"
#include "managers/sql/SqlIdioms.h"

#include <set>
#include <vector>

namespace element_numbering {

// Finds the loaded document whose own key matches both parts of the given key. It returns null for
// a document key of 0, for a failed lookup and when nothing matches, and the callers in this file
// take null as nothing to do and return 0.
const Document *FindOpenDocument(ZTUnknown *registry, const dokKeyObj &key) {
    DocumentMgr documents(registry);
    ZTObjArr files;
    if (key.dokkeyi == 0 || documents.GetLoadedDocumentsOfDocument(key.dokkeyi, files) != 0)
        return nullptr;
    for (int32_t i = 0; i < files.GetCount(); ++i) {
        // Each listed file is looked up again by the first column of its key. An entry that yields
        // no document is passed over, so one miss does not end the search.
        const Document *open = documents.FindDocument(dvfKeyObj(SqlFirstKey(files.GetAt(i))));
        if (!open)
            continue;
        const dokKeyObj own = open->GetDokKey();
        // The list was fetched by document key alone, so it can hold the same document opened in
        // another variant. Comparing the variant as well picks the right one.
        if (own.dokkeyi == key.dokkeyi && own.dokkavkeyi == key.dokkavkeyi)
            return open;
    }
    return nullptr;
}

// The catalogue variants that share the catalogue document; empty when it is not cached.
std::vector<int32_t> SharingVariants(ZTUnknown *registry, const dokKeyObj &key) {
    // A failed listing also leaves this empty. Callers act on the list only when it holds more
    // than one variant, so empty and single-entry lists both mean that each element is written in
    // its own variant.
    std::vector<int32_t> out;
    const CatalogDocument *document = DocumentMgr(registry).FindCatalogDocument(key);
    ZTObjArr variants;
    if (document && document->ListEquivalentVariants(variants) == 0)
        for (int32_t i = 0; i < variants.GetCount(); ++i)
            out.push_back(SqlFirstKey(variants.GetAt(i)));
    return out;
}

// The checked cast gives null for an entry that is not a PageRange, and callers skip such entries
// instead of failing.
const PageRange *RangeAt(const ZTObjArr &ranges, int32_t i) {
    return dynamic_cast<const PageRange *>(ranges.GetAt(i));
}

} // namespace element_numbering

using namespace element_numbering;

// Selects the elements of one variant within the given pages. The catalogue key comes from the
// open document, while the variant comes from the caller and may differ from the one the document
// is open in.
int32_t ElementMgrImpl::SelectDocumentRange(const Document &open, int32_t variant, int32_t first, int32_t last,
                                            ZTObjArr &keys) {
    return SelectVariantElementsInto(variant, ElementSelector(open.GetKatKeyValue(), first, last, variant, variant),
                                     keys, 1);
}

// Writes running numbers, starting at 1, to the cached elements in the order of the given keys.
// Each key must carry the element key in its first column and the variant in column 1.
int32_t ElementMgrImpl::SetElementNumbers(const dokKeyObj &document, const ZTObjArr &elements) {
    const std::vector<int32_t> shared = SharingVariants(Registry(), document);
    int16_t counter = 1;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const int32_t prokeyi = SqlFirstKey(elements.GetAt(i));
        const int32_t own = SqlKeyColumn(elements.GetAt(i), 1);
        // With several sharing variants the same number goes to the element in all of them, so
        // their order stays equal. Otherwise only the variant named in the element's own key is
        // written.
        const std::vector<int32_t> variants = shared.size() > 1 ? shared : std::vector<int32_t>{own};
        bool kindTwo = false;
        for (int32_t variant : variants) {
            Element *element = FindElement(proKeyObj(prokeyi, variant), 0);
            if (!element)
                continue;
            if (element->IsKindTwo()) {
                element->SetNum(0);
                kindTwo = true;
            } else {
                element->SetNum(counter);
            }
        }
        // The counter moves once per key, not once per variant, and stands still for kind 2. Three
        // keys with the middle one of kind 2 get 1, 0, 2. A key with no cached element still uses
        // up a number.
        if (!kindTwo)
            ++counter;
    }
    return 0;
}

// Renumbers the elements on the open document's pages, either in its current variant or, if the
// configuration says so, in all variants it lists. An error ends the loop at once, and variants
// finished before it keep their new numbers.
int32_t ElementMgrImpl::SortDocumentElements(const dokKeyObj &document, const ZTKeyArr &leading,
                                             const ZTKeyArr &trailing) {
    const int32_t allVariants = CentralConfig(Registry()).GetSortAllVariants();
    const Document *open = FindOpenDocument(Registry(), document);
    if (!open)
        return 0;
    std::vector<int32_t> variants;
    if (allVariants) {
        ZTObjArr keys;
        if (const int32_t rc = open->GetKavKeys(keys))
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            variants.push_back(SqlFirstKey(keys.GetAt(i)));
    } else {
        variants.push_back(open->GetVariantKavKeyValue());
    }
    int32_t first = 0;
    int32_t last = 0;
    open->GetPageRange(first, last);
    // Every variant gets its own selection and its own order, so numbering starts again at 1 for
    // each.
    for (int32_t variant : variants) {
        ZTObjArr selected;
        if (const int32_t rc = SelectDocumentRange(*open, variant, first, last, selected))
            return rc;
        // The leading keys, the rest in selector order, the trailing keys last.
        ZTObjArr order;
        std::set<int32_t> placed;
        // Copies a key into the order only if it is in the current selection. A leading or
        // trailing key that is not on these pages or in this variant is therefore ignored.
        auto take = [&](int32_t prokeyi) -> int32_t {
            for (int32_t i = 0; i < selected.GetCount(); ++i)
                if (SqlFirstKey(selected.GetAt(i)) == prokeyi) {
                    placed.insert(prokeyi);
                    if (const int32_t rc = order.Add(*selected.GetAt(i)))
                        return rc;
                }
            return 0;
        };
        for (int32_t i = 0; i < leading.GetCount(); ++i)
            if (const int32_t rc = take(leading.GetAt(i)))
                return rc;
        // With 5, 7, 9, 11 selected, 9 leading and 5 trailing, this loop adds 7 and 11, and the
        // final order is 9, 7, 11, 5.
        for (int32_t i = 0; i < selected.GetCount(); ++i)
            if (leading.Find(SqlFirstKey(selected.GetAt(i))) < 0 && trailing.Find(SqlFirstKey(selected.GetAt(i))) < 0)
                if (const int32_t rc = order.Add(*selected.GetAt(i)))
                    return rc;
        for (int32_t i = 0; i < trailing.GetCount(); ++i)
            if (const int32_t rc = take(trailing.GetAt(i)))
                return rc;
        // The key is rebuilt with the loop's variant, so the sharing variants are looked up for
        // the variant being sorted and not for the one the caller named.
        if (const int32_t rc = SetElementNumbers(dokKeyObj(document.dokkeyi, variant), order))
            return rc;
    }
    return 0;
}

// Works out position numbers as texts filed under the element key, without changing any element.
// Presets let a caller see the result for types that the elements do not have yet.
int32_t ElementMgrImpl::GetPositionNumberTexts(const dokKeyObj &document, const kavKeyObj &variant,
                                               const ZTObjArr &pageRanges, LBArray2 &texts,
                                               const ZTKeyValueMap *presets) {
    // The reset comes before the search for the open document, so texts from an earlier call do
    // not survive when the document is not open.
    if (const int32_t rc = texts.Reset(0))
        return rc;
    const Document *open = FindOpenDocument(Registry(), document);
    if (!open)
        return 0;
    const int32_t uppercase = CentralConfig(Registry()).GetAlphaUppercase();
    std::set<int32_t> handled;
    for (int32_t r = 0; r < pageRanges.GetCount(); ++r) {
        const PageRange *range = RangeAt(pageRanges, r);
        if (!range)
            continue;
        ZTObjArr selected;
        if (const int32_t rc = SelectDocumentRange(*open, variant.kavkeyi, range->first, range->last, selected))
            return rc;
        std::vector<int32_t> added;
        ZTKeyArr types;
        for (int32_t i = 0; i < selected.GetCount(); ++i) {
            const proKeyObj &key = static_cast<const proKeyObj &>(*selected.GetAt(i));
            const Element *element = FindElement(key, 0);
            // An element found in several ranges counts only in the first. The cache test runs
            // first, so an element that is not cached is not marked as handled.
            if (!element || !handled.insert(key.prokeyi).second)
                continue;
            int32_t type = element->GetPty();
            // The element's own type is the starting value, which a preset for its key can
            // replace.
            if (presets)
                presets->Lookup(key.prokeyi, type);
            // This list and the types grow in step, so index i means the same element in both and
            // in the numbers computed from them.
            added.push_back(key.prokeyi);
            if (const int32_t rc = types.Add(type))
                return rc;
        }
        if (added.empty())
            continue;
        ZTKeyArr numbers;
        // The leading :: is needed to reach the free function, because inside the class the member
        // of the same name hides it. It runs once per range, on that range's types only.
        if (const int32_t rc = ::AssignPositionNumbers(Registry(), types, numbers, 0))
            return rc;
        for (size_t i = 0; i < added.size(); ++i)
            if (const int32_t rc = texts.Add(
                    FormatPositionNumber(numbers.GetAt(int32_t(i)), types.GetAt(int32_t(i)), uppercase, 0), added[i]))
                return rc;
    }
    return 0;
}

// Computes position numbers and stores them in the cached elements, with one numbering call for
// each pair of page range and variant that yields new elements.
int32_t ElementMgrImpl::AssignPositionNumbers(const dokKeyObj &document, const ZTObjArr &variants,
                                              const ZTObjArr &pageRanges) {
    const std::vector<int32_t> shared = SharingVariants(Registry(), document);
    const Document *open = FindOpenDocument(Registry(), document);
    if (!open)
        return 0;
    // Shared by all ranges and variants, and keyed by element key without the variant. The first
    // pair that selects an element decides its number, and later pairs leave it out.
    std::set<int32_t> handled;
    for (int32_t r = 0; r < pageRanges.GetCount(); ++r) {
        const PageRange *range = RangeAt(pageRanges, r);
        if (!range)
            continue;
        for (int32_t v = 0; v < variants.GetCount(); ++v) {
            ZTObjArr selected;
            if (const int32_t rc =
                    SelectDocumentRange(*open, SqlFirstKey(variants.GetAt(v)), range->first, range->last, selected))
                return rc;
            std::vector<proKeyObj> collected;
            ZTKeyArr types;
            for (int32_t i = 0; i < selected.GetCount(); ++i) {
                const proKeyObj &key = static_cast<const proKeyObj &>(*selected.GetAt(i));
                const Element *element = FindElement(key, 0);
                if (!element || !handled.insert(key.prokeyi).second)
                    continue;
                // The whole key is kept, since its variant is needed below when no variants share
                // the document.
                collected.push_back(key);
                if (const int32_t rc = types.Add(element->GetPty()))
                    return rc;
            }
            if (collected.empty())
                continue;
            ZTKeyArr numbers;
            if (const int32_t rc = ::AssignPositionNumbers(Registry(), types, numbers, 0))
                return rc;
            for (size_t i = 0; i < collected.size(); ++i) {
                const std::vector<int32_t> inVariants =
                    shared.size() > 1 ? shared : std::vector<int32_t>{collected[i].prokavkeyi};
                for (int32_t variant : inVariants) {
                    // The element is looked up afresh for each target variant, as the one found
                    // above belongs only to the selected variant. Variants where it is not cached
                    // are skipped.
                    Element *element = FindElement(proKeyObj(collected[i].prokeyi, variant), 0);
                    if (!element)
                        continue;
                    // An element of kind 2 keeps position number 0.
                    element->SetPnr(element->IsKindTwo() ? int16_t(0) : int16_t(numbers.GetAt(int32_t(i))));
                    element->SetNum(int16_t(i));
                }
            }
        }
    }
    return 0;
}

// Numbers the given ranges for the variant the document is open in. Variants that share the
// catalogue document are still written too, because the called method finds them from the document
// key.
int32_t ElementMgrImpl::AssignDocumentPositionNumbers(const dokKeyObj &document, const ZTObjArr &pageRanges) {
    const Document *open = FindOpenDocument(Registry(), document);
    if (!open)
        return 0;
    ZTObjArr variants;
    if (const int32_t rc = variants.Add(kavKeyObj(open->GetVariantKavKeyValue())))
        return rc;
    return AssignPositionNumbers(document, variants, pageRanges);
}

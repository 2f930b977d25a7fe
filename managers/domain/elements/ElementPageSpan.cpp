// The page span of elements from the layout: which of the document's pages an element's placed
// components actually cover, and moving an element (with its components' page indexes) when its
// first page changes.
#include "managers/domain/elements/ElementMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/impl/IComponentMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/SqlIdioms.h"

#include <cmath>
#include <vector>

namespace element_page_span {

// Compared both with komplas of stored rows and with GetPlacementState of cached components, so
// the two must share this value.
constexpr int16_t kPlaced = 1;
constexpr int16_t kLinkedKind = 1;
// The open document's marker for "element pages moved": the compressor picks the document up.
constexpr int32_t kPagesMovedMarker = 7;

// Where a counting component lies, in layout units; n counts pages from the element's first.
struct Placement {
    // x counts from the left edge of page n, not from the element's first page; Widen adds the
    // pages in between. y is always taken within the page.
    double x = 0, y = 0, w = 0, h = 0;
    int32_t n = 0;
};

// A stored component row counts when placed and, for a linked kind, actually linked.
bool RowCounts(const komData &row) {
    // A linked row with komlf1i 0 is left out even when it is placed, so it neither widens a span
    // nor is shifted.
    return row.komplas == kPlaced && !(row.komtyps == kLinkedKind && row.komlf1i == 0);
}

Placement FromRow(const komData &row) {
    return {FixedToDouble(row.kompoxi), FixedToDouble(row.kompoyi), FixedToDouble(row.komwidi),
            FixedToDouble(row.komheii), row.komsnrs};
}

// GetPosition reports the page as int16_t, so it goes through a local before it is widened into n.
Placement FromComponent(const LComponent &component) {
    Placement p;
    int16_t page = 0;
    component.GetPosition(p.x, p.y, page);
    component.GetSize(p.w, p.h);
    p.n = page;
    return p;
}

// The page a horizontal coordinate falls on, counted from base; a coordinate left of the base
// page lies at least one page before it.
int32_t PageOf(double v, double width, int32_t base) {
    // Truncation goes towards zero, so the two sides of the base page need different formulas.
    // With width 100 and base 5, 250 gives 5 + 2 = 7, while -30 gives 5 - trunc(1.3) = 4; without
    // the + 1 it would stay on page 5. The width must be above 0, which the callers check.
    if (v >= 0)
        return base + static_cast<int32_t>(std::trunc(v / width));
    return base - static_cast<int32_t>(std::trunc(-v / width + 1));
}

// Widens [first, last] by the pages the component covers within the document's pages F..L.
// A component that lies on its first (last) page by less than its tolerance does not claim it.
void Widen(const Placement &p, double width, double height, double tolerance, int32_t base, int32_t docFirst,
           int32_t docLast, int32_t &first, int32_t &last) {
    // The tolerance is a percentage of the component's own width: 5 for a component 40 wide gives
    // t = 2 units.
    const double t = tolerance * p.w / 100.0;
    // A component wholly below or wholly above the page covers nothing. One that just touches an
    // edge still counts, and a height of 0 or less switches off the lower limit.
    if ((height > 0 && height < p.y) || p.y + p.h < 0)
        return;
    // Both edges are measured from the left edge of the element's first page: with width 100, n =
    // 2 and x = 10 the left edge is 210.
    const double left = width * p.n + p.x;
    const double right = left + p.w;
    int32_t p1 = PageOf(left, width, base);
    int32_t p2 = PageOf(right, width, base);
    // This test must come before the clamping below, which would otherwise pull a component
    // outside the document onto its first or last page.
    if (docLast < p1 || p2 < docFirst)
        return;
    // With width 100, base 5 and t = 2, a left edge at 99 falls on page 5, but 100 - 2 < 99, so
    // the component starts on page 6. The document's last page is never left this way.
    if (width * (p1 - base + 1) - t < left && p1 < docLast)
        ++p1;
    // The mirror case: a right edge at 201 falls on page 7, but 200 + 2 > 201, so the component
    // ends on page 6.
    if (width * (p2 - base) + t > right && docFirst < p2)
        --p2;
    if (p1 < docFirst)
        p1 = docFirst;
    if (p2 > docLast)
        p2 = docLast;
    // 0 stands for "no page yet" and needs its own test, since as a minimum it would never be
    // replaced. Callers must therefore start both values at 0.
    if (first == 0 || p1 < first)
        first = p1;
    if (p2 > last)
        last = p2;
}

// The value starts at 0, the mark for "no page", so callers can read a missing key and an element
// without a span alike.
int32_t Lookup(const ZTKeyValueMap &map, int32_t key) {
    int32_t value = 0;
    map.Lookup(key, value);
    return value;
}

// The key list is fetched anew each round because every removal changes it.
void Clear(ZTKeyValueMap &map) {
    while (map.GetCount() > 0)
        map.Remove(map.GetKeys().GetAt(0));
}

// Both parts of the key must match, as the same komkeyi can occur under several komkavkeyi.
bool Listed(const ZTObjArr &moved, const komKeyObj &key) {
    for (int32_t i = 0; i < moved.GetCount(); ++i) {
        const auto *listed = dynamic_cast<const komKeyObj *>(moved.GetAt(i));
        if (listed && listed->komkeyi == key.komkeyi && listed->komkavkeyi == key.komkavkeyi)
            return true;
    }
    return false;
}

// The new place of a component whose element's first page moves by d pages: a component on the
// old first page takes the element's offset, one landing on the new first page gives it back.
void Shift(double &x, double &y, int32_t &n, int32_t d, double dx, double dy) {
    // For a first page moving from 3 to 5 (d = 2) with dx = 10, a component at n = 0, x = 0
    // becomes n = -2, x = 10, and one at n = 2, x = 15 becomes n = 0, x = 5. Those on other pages
    // only change n. A later shift by -2 with the same offset restores both. d must not be 0: the
    // first branch would then add the offset though nothing moves, so callers test for that first.
    if (n == 0) {
        x += dx;
        y += dy;
    } else if (n == d) {
        x -= dx;
        y -= dy;
    }
    // The component's absolute page stays the same: 3 + n equals 5 + (n - 2).
    n -= d;
}

// The keys of the element's stored rows in its other catalogue variants.
int32_t OtherVariantRows(ZTUnknown *context, const proKeyObj &element, ZTObjArr &rows) {
    // Loads the rows of all variants by prokeyi alone and drops the element's own, so that callers
    // can treat it separately without handling it twice. If the load fails, rows keeps its former
    // content.
    ZTKeyArr keys;
    if (const int32_t rc = keys.Add(element.prokeyi))
        return rc;
    ZTObjArr all;
    if (const int32_t rc = ClientProMgr(context).LoadByProList(keys, 0, all))
        return rc;
    rows.Reset(0);
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        const auto *row = dynamic_cast<const proData *>(all.GetAt(i));
        if (row && row->prokavkeyi != element.prokavkeyi)
            if (const int32_t rc = rows.Add(proKeyObj(row->prokeyi, row->prokavkeyi)))
                return rc;
    }
    return 0;
}

// The stored component rows of the element: its variant's and the variant-free ones.
int32_t ElementComponentRows(ZTUnknown *context, const proKeyObj &element, ZTObjArr &rows) {
    ZTObjArr elements;
    if (const int32_t rc = elements.Add(element))
        return rc;
    return ClientKomMgr(context).LoadByProKeys(elements, rows);
}

// The loaded document that shows the catalogue document (in its catalogue variant, when the key
// names one); null when none is open.
Document *OpenDocumentOf(ZTUnknown *context, const dokKeyObj &key) {
    // A failed query also ends as null, so callers cannot tell it from a document that is not
    // open. With dokkavkeyi 0 the first loaded document found is taken, whatever its variant.
    ZTObjArr files;
    if (DocumentMgr(context).GetLoadedDocumentsOfDocument(key.dokkeyi, files) != 0)
        return nullptr;
    ObjectMgr documents(context, documentstores::kOpenDocuments);
    for (int32_t i = 0; i < files.GetCount(); ++i) {
        auto *open = dynamic_cast<Document *>(documents.Find(*files.GetAt(i)));
        if (open && (key.dokkavkeyi == 0 || open->GetKavKeyValue() == key.dokkavkeyi))
            return open;
    }
    return nullptr;
}

// The cast is unchecked: i must be in range and the list may hold proKeyObj entries only.
const proKeyObj &ProAt(const ZTObjArr &keys, int32_t i) {
    return static_cast<const proKeyObj &>(*keys.GetAt(i));
}

} // namespace element_page_span

using namespace element_page_span;

// The counterpart of OtherVariantRows for a cached element: the keys are built from the variants
// GetElementVariants reports, again without the element's own.
int32_t ElementMgrImpl::OtherCachedVariants(const proKeyObj &element, ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr variants;
    int32_t rc = GetElementVariants(element.prokeyi, variants);
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const int32_t variant = static_cast<const kavKeyObj &>(*variants.GetAt(i)).kavkeyi;
        if (variant != element.prokavkeyi)
            rc = keys.Add(proKeyObj(element.prokeyi, variant));
    }
    return rc;
}

// Widens first and last without resetting them; ComputeElementPageSpan sets them to 0 beforehand.
// Pages outside the document's own range never enter the span.
int32_t ElementMgrImpl::ComputeOwnPageSpan(const Document &document, const proKeyObj &element, double width,
                                           double height, double tolerance, int32_t &first, int32_t &last) {
    int32_t docFirst = 0;
    int32_t docLast = 0;
    document.GetPageRange(docFirst, docLast);
    std::vector<Placement> placements;
    int32_t base = 0;
    // The first page and the components must come from the same source, because each n counts from
    // that prosnei. Mixing a cached page with stored rows would shift the result by any difference
    // between the two.
    if (const Element *cached = FindElement(element, 0)) {
        base = cached->GetData().prosnei;
        MgrRef<IComponentMgr> components(Registry());
        ZTObjArr keys;
        // Without a component manager nothing is collected, and the span stays as it was with
        // result 0.
        if (components) {
            if (const int32_t rc = components->SelectElementComponents(element, keys))
                return rc;
            for (int32_t i = 0; i < keys.GetCount(); ++i) {
                const LComponent *component =
                    components->FindComponent(static_cast<const komKeyObj &>(*keys.GetAt(i)), 0);
                if (component && component->GetPlacementState() == kPlaced)
                    placements.push_back(FromComponent(*component));
            }
        }
    } else {
        proData row;
        if (const int32_t rc = ClientProMgr(Registry()).LoadByKey(element, row))
            return rc;
        base = row.prosnei;
        ZTObjArr rows;
        if (const int32_t rc = ElementComponentRows(Registry(), element, rows))
            return rc;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *kom = dynamic_cast<const komData *>(rows.GetAt(i));
            if (kom && RowCounts(*kom))
                placements.push_back(FromRow(*kom));
        }
    }
    // Both sources end in the same list, so cached and stored components go through identical page
    // arithmetic.
    for (const Placement &p : placements)
        Widen(p, width, height, tolerance, base, docFirst, docLast, first, last);
    return 0;
}

int32_t ElementMgrImpl::ComputeElementPageSpan(const Document &document, const proKeyObj &element, double width,
                                               double height, int32_t allVariants, double tolerance, int32_t &first,
                                               int32_t &last) {
    // A result of 0 with both pages 0 means the element covers no page of the document; that is
    // not an error.
    first = 0;
    last = 0;
    // Written as a negation so that a NaN width is refused too; PageOf divides by it.
    if (element.prokeyi == 0 || !(width > 0))
        return 0;
    int32_t rc = ComputeOwnPageSpan(document, element, width, height, tolerance, first, last);
    if (rc == 0 && allVariants) {
        ZTObjArr others;
        // The other variants are listed from where the element itself was found, but each one is
        // then looked up afresh, cached or stored.
        rc = FindElement(element, 0) ? OtherCachedVariants(element, others)
                                     : OtherVariantRows(Registry(), element, others);
        for (int32_t i = 0; rc == 0 && i < others.GetCount(); ++i) {
            int32_t f = 0;
            int32_t l = 0;
            // Passing 0 for allVariants ends the recursion after one level. The call zeroes its
            // outputs, so it gets its own f and l, which are then merged: 3 to 4 and 4 to 6 give 3
            // to 6.
            rc = ComputeElementPageSpan(document, ProAt(others, i), width, height, 0, tolerance, f, l);
            if (f != 0 && (first == 0 || f < first))
                first = f;
            if (l != 0 && l > last)
                last = l;
        }
    }
    // A failure part way leaves no half-merged span behind.
    if (rc != 0) {
        first = 0;
        last = 0;
    }
    return rc;
}

int32_t ElementMgrImpl::ComputeDocumentPageSpans(const Document &document, const ZTObjArr &elements, double width,
                                                 double height, double tolerance, ZTKeyValueMap &firstPages,
                                                 ZTKeyValueMap &lastPages) {
    // Both maps are keyed by prokeyi without the variant, which fits because each span is computed
    // over all variants. Several variants of one element in the list share one entry.
    Clear(firstPages);
    Clear(lastPages);
    if (elements.GetCount() == 0 || !(width > 0))
        return 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i) {
        const proKeyObj &key = ProAt(elements, i);
        bool kindTwo = false;
        if (const Element *cached = FindElement(key, 1)) {
            kindTwo = cached->IsKindTwo();
        } else {
            proData row;
            rc = ClientProMgr(Registry()).LoadByKey(key, row);
            kindTwo = row.protyps == 2;
        }
        // An element of kind two gets no span from its own components, but the second pass can
        // still give it one. After an error the loop condition ends the loop.
        if (rc != 0 || kindTwo)
            continue;
        int32_t first = 0;
        int32_t last = 0;
        rc = ComputeElementPageSpan(document, key, width, height, 1, tolerance, first, last);
        // Only complete spans are entered, so a missing key means "no span"; the second pass
        // relies on this.
        if (rc == 0 && first != 0 && last != 0) {
            rc = firstPages.Set(key.prokeyi, first);
            if (rc == 0)
                rc = lastPages.Set(key.prokeyi, last);
        }
    }
    // A composite element spans its sub-elements too; a sub-element without components of its
    // own lies where its composite element lies.
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i) {
        // This needs a pass of its own: a sub-element may stand after its composite in the list,
        // and its span must be known before it is merged.
        const proKeyObj &key = ProAt(elements, i);
        ZTKeyArr subs;
        if (const Element *cached = FindElement(key, 1)) {
            if (cached->IsComposite()) {
                ZTObjArr keys;
                rc = GetSubElements(key, 0, keys);
                for (int32_t k = 0; rc == 0 && k < keys.GetCount(); ++k)
                    rc = subs.Add(ProAt(keys, k).prokeyi);
            }
        } else {
            ZTObjArr rows;
            rc = ClientPpzMgr(Registry()).LoadByPro(key, rows);
            for (int32_t k = 0; rc == 0 && k < rows.GetCount(); ++k)
                if (const auto *row = dynamic_cast<const ppzData *>(rows.GetAt(k)))
                    rc = subs.Add(row->ppzsubkeyi);
        }
        // A cached element that is not composite, or a stored one without ppz rows, has an empty
        // list here and keeps its span.
        if (rc != 0 || subs.GetCount() == 0)
            continue;
        // Example: a composite on pages 4 to 5 with subs on 3 to 4 and on 6 becomes 3 to 6, and a
        // third sub without pages then receives 3 to 6 as well.
        int32_t first = Lookup(firstPages, key.prokeyi);
        int32_t last = Lookup(lastPages, key.prokeyi);
        for (int32_t k = 0; k < subs.GetCount(); ++k) {
            const int32_t subFirst = Lookup(firstPages, subs.GetAt(k));
            const int32_t subLast = Lookup(lastPages, subs.GetAt(k));
            // A sub-element without pages reads as 0 and must not pull the first page down to 0.
            if (subFirst != 0 && (first == 0 || subFirst < first))
                first = subFirst;
            if (subLast > last)
                last = subLast;
        }
        if (first != Lookup(firstPages, key.prokeyi))
            rc = firstPages.Set(key.prokeyi, first);
        if (rc == 0 && last != Lookup(lastPages, key.prokeyi))
            rc = lastPages.Set(key.prokeyi, last);
        // Only receives the found value; what counts is whether the key is there. Sub-elements
        // that already have pages keep them.
        int32_t present = 0;
        for (int32_t k = 0; rc == 0 && k < subs.GetCount(); ++k) {
            if (first != 0 && !firstPages.Lookup(subs.GetAt(k), present))
                rc = firstPages.Set(subs.GetAt(k), first);
            if (rc == 0 && last != 0 && !lastPages.Lookup(subs.GetAt(k), present))
                rc = lastPages.Set(subs.GetAt(k), last);
        }
    }
    // Callers get either the full result or two empty maps.
    if (rc != 0) {
        Clear(firstPages);
        Clear(lastPages);
    }
    return rc;
}

// Works on the stored rows when the element is not cached. The other variants are only listed in
// variants; SetElementPages then handles them one by one.
int32_t ElementMgrImpl::SetUncachedElementPages(const proKeyObj &element, int32_t first, int32_t last,
                                                int32_t allVariants, ZTObjArr &moved, ZTObjArr &variants,
                                                int32_t &changed) {
    proData row;
    int32_t rc = ClientProMgr(Registry()).LoadByKey(element, row);
    if (rc != 0)
        return rc;
    ZTObjArr movedHere;
    int32_t changedHere = 0;
    // The element row and its components' page indexes belong together: they are written as one.
    rc = RunInSessionTransaction(Registry(), {"pro", "kom"}, [&]() -> int32_t {
        // The distance is taken from the stored first page; if only the last page differs it is 0
        // and the component rows stay untouched.
        const int32_t d = first - row.prosnei;
        if (d != 0) {
            const double dx = FixedToDouble(row.propoxi);
            const double dy = FixedToDouble(row.propoyi);
            ZTObjArr rows;
            int32_t step = ElementComponentRows(Registry(), element, rows);
            ClientKomMgr components(Registry());
            for (int32_t i = 0; step == 0 && i < rows.GetCount(); ++i) {
                auto *kom = dynamic_cast<komData *>(rows.GetAt(i));
                if (!kom || !RowCounts(*kom))
                    continue;
                const komKeyObj key(kom->komkeyi, kom->komkavkeyi);
                // Variant-free components come up again with every variant of the element.
                // Shifting one twice by d = 2 would take it from n = 2 to 0 and then on to -2.
                if (Listed(moved, key))
                    continue;
                Placement p = FromRow(*kom);
                Shift(p.x, p.y, p.n, d, dx, dy);
                kom->kompoxi = DoubleToFixed(p.x);
                kom->kompoyi = DoubleToFixed(p.y);
                kom->komsnrs = static_cast<int16_t>(p.n);
                ++kom->komvnrs;
                step = components.Update(key, *kom);
                // Rows with a variant of their own cannot turn up under another variant, so only
                // those with komkavkeyi 0 need remembering.
                if (step == 0 && kom->komkavkeyi == 0)
                    step = movedHere.Add(key);
            }
            // Leaves before the element row is written, so its page range never gets ahead of
            // components that failed to update.
            if (step != 0)
                return step;
        }
        // Nothing to write for the element: changedHere stays 0 and provnrs is not raised.
        if (first == row.prosnei && last == row.prosnli)
            return 0;
        proData changedRow(row);
        changedRow.prosnei = first;
        changedRow.prosnli = last;
        ++changedRow.provnrs;
        changedHere = 1;
        return ClientProMgr(Registry()).Update(changedRow);
    });
    if (rc != 0)
        return rc;
    // Only what the database kept counts as moved.
    rc = moved.AddCopies(movedHere);
    // Only ever raised here, never cleared; SetElementPages sets it to 0 at the start.
    if (changedHere)
        changed = 1;
    if (rc == 0 && allVariants)
        rc = OtherVariantRows(Registry(), element, variants);
    return rc;
}

int32_t ElementMgrImpl::SetElementPages(const proKeyObj &element, int32_t first, int32_t last, int32_t allVariants,
                                        ZTObjArr &moved, int32_t &changed) {
    // A page of 0 means that no span was found, so the element keeps its pages and nothing is
    // reported as changed.
    changed = 0;
    if (element.prokeyi == 0 || first == 0 || last == 0)
        return 0;
    ZTObjArr variants;
    int32_t rc = 0;
    if (Element *cached = FindElement(element, 1)) {
        // This is a reference into the cached element, so the old first page must be used for d
        // and the shifts before SetPageRange replaces it.
        const proData &data = cached->GetData();
        const int32_t d = first - data.prosnei;
        if (d != 0) {
            double dx = 0;
            double dy = 0;
            cached->GetPosition(dx, dy);
            MgrRef<IComponentMgr> components(Registry());
            ZTObjArr keys;
            if (components)
                rc = components->SelectElementComponents(element, keys);
            // components can be null only while keys is empty, so the loop body never runs without
            // it.
            for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
                const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
                LComponent *component = components->FindComponent(key, 0);
                if (!component || component->GetPlacementState() != kPlaced || Listed(moved, key))
                    continue;
                Placement p = FromComponent(*component);
                Shift(p.x, p.y, p.n, d, dx, dy);
                rc = component->SetPosition(p.x, p.y, static_cast<int16_t>(p.n));
                // The cached counterpart of komkavkeyi 0: such a component is shared by the
                // variants and must be shifted once only.
                if (rc == 0 && component->IsVariantIndependent())
                    rc = moved.Add(key);
            }
        }
        if (rc != 0)
            return rc;
        if (data.prosnei != first || data.prosnli != last) {
            cached->SetPageRange(first, last);
            changed = 1;
        }
        if (allVariants)
            rc = OtherCachedVariants(element, variants);
    } else {
        rc = SetUncachedElementPages(element, first, last, allVariants, moved, variants, changed);
    }
    // Each variant decides for itself whether it is cached or stored, while all share the moved
    // list. The inner call clears its changed value, hence the local one; with allVariants 0 it
    // goes no deeper.
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        int32_t variantChanged = 0;
        rc = SetElementPages(ProAt(variants, i), first, last, 0, moved, variantChanged);
        if (variantChanged)
            changed = 1;
    }
    return rc;
}

int32_t ElementMgrImpl::RecalculateElementPages(const dokKeyObj &document, double width, double height,
                                                double tolerance) {
    // Unlike the span methods, this also demands a tolerance above 0. Unusable values and a
    // document that is not open both end with 0 and no change.
    if (document.dokkeyi == 0 || !(width > 0) || !(tolerance > 0))
        return 0;
    Document *open = OpenDocumentOf(Registry(), document);
    if (!open)
        return 0;
    const dvfKeyObj file = open->GetDvfKey();
    ZTObjArr elements;
    int32_t rc = SelectDocumentElements(file, elements);
    ZTKeyValueMap firstPages;
    ZTKeyValueMap lastPages;
    if (rc == 0)
        rc = ComputeDocumentPageSpans(*open, elements, width, height, tolerance, firstPages, lastPages);
    // All spans are known before the first element is moved. Moving changes the first pages and
    // page indexes they are computed from, so the two steps must not be interleaved.
    ZTKeyArr done;
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i) {
        const proKeyObj &key = ProAt(elements, i);
        const int32_t first = Lookup(firstPages, key.prokeyi);
        const int32_t last = Lookup(lastPages, key.prokeyi);
        // SetElementPages moves every variant of an element: once per element is enough.
        if (first == 0 || last == 0 || done.Find(key.prokeyi) >= 0)
            continue;
        rc = done.Add(key.prokeyi);
        ZTObjArr moved;
        int32_t changed = 0;
        if (rc == 0)
            rc = SetElementPages(key, first, last, 1, moved, changed);
        // The document is marked only after a real change, and only while compression is on and
        // its status allows component edits.
        if (rc == 0 && changed && CentralConfig(Registry()).GetCompressionEnabled() &&
            DocumentRightsMgr(Registry()).StatusAllowsComponentEdit(file))
            open->SetMarked(kPagesMovedMarker, 1);
    }
    return rc;
}

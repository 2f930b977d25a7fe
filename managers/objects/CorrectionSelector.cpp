/*
 * Selects the corrections belonging to an element's components or to a page, ordered by korshas.
 * SelectElementCorrections finds the element, loads its components and runs a CorrectionSelector
 * built from them over the correction store. In Match a component list takes precedence, and the
 * page is looked at only without one.
 */
#include "managers/objects/CorrectionSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/komData.h"
#include "managers/objects/Correction.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ObjectMgr.h"

CorrectionSelector::CorrectionSelector(const proKeyObj &element, const ZTObjArr &components) : m_element(element) {
    m_components.CopyFrom(components);
}

int32_t CorrectionSelector::Match(const ZTObject *obj) const {
    const auto *correction = dynamic_cast<const Correction *>(obj);
    if (!correction)
        return 0;
    const korData &row = correction->GetData();
    if (m_components.GetCount() > 0) {
        if (row.kortyps != Correction::kComponentMark)
            return 0;
        const ZTDataSetKeyComparator byKey;
        // A correction names only the component key, while the list may hold it under variant 0 or
        // the element's variant. For component 50 and element variant 3, the entries (50, 0) and
        // (50, 3) match, but (50, 4) does not.
        const komKeyObj any(row.korobjkeyi, 0), own(row.korobjkeyi, m_element.prokavkeyi);
        bool found = false;
        for (int32_t i = 0; i < m_components.GetCount() && !found; ++i)
            found = byKey.Compare(m_components.GetAt(i), &any) == 0 || byKey.Compare(m_components.GetAt(i), &own) == 0;
        if (!found)
            return 0;
    } else if (m_page.dvakeyi != 0) {
        // A page remark with variant 0 applies to every variant of the page.
        if (row.kortyps != Correction::kPageMark || row.korobjkeyi != m_page.dvakeyi ||
            (row.korvarkeyi != 0 && row.korvarkeyi != m_variant.kavkeyi))
            return 0;
    }
    return m_includeDeleted || correction->GetState() != 4 ? 1 : 0;
}

int32_t CorrectionSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const korData &x = static_cast<const Correction *>(a)->GetData();
    const korData &y = static_cast<const Correction *>(b)->GetData();
    if (int32_t c = ZTSortAlgo::CompareValues(x.korshas, y.korshas))
        return c;
    // Equal korshas values are ordered by hash.
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}

int32_t SelectElementCorrections(ZTUnknown *context, const proKeyObj &element, int32_t includeDeleted,
                                 ZTObjArr &out, int32_t &missing) {
    // Both outputs are reset first, so an early return leaves no results of a previous call.
    out.Reset(0);
    missing = 0;
    const Element *found = context ? ClientElementMgr(context).FindElement(element, 0) : nullptr;
    if (!found) {
        // An element that is not found, or a null context, is reported through missing with return
        // code 0; a caller has to look at both.
        missing = 1;
        return 0;
    }
    ZTObjArr components;
    if (const int32_t rc = found->LoadComponents(components))
        return rc;
    CorrectionSelector selector(found->GetKey(), components);
    selector.SetIncludeDeleted(includeDeleted);
    return ObjectMgr(context, Correction::kStoreId).Select(selector, out, 1);
}

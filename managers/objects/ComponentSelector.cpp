/*
 * Decides which cached components fit a set of criteria and how they are ordered, for two
 * selectors. The constructors collect component keys, element keys and a variant, in part by
 * letting the element manager select the elements on a document's pages. Match then tests one
 * component at a time against these lists, and Compare orders two of them. The elements are
 * collected only during construction, so a later SetVariant changes the variant test and the order
 * but not the element list. An empty element list is no criterion for ComponentSelector, whereas
 * CompLayerSelector then matches nothing.
 */
#include "managers/objects/ComponentSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/objects/CompLayerSelector.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LComponent.h"

namespace {

// Lock bits of komspes: read automatically from the document, automatic.
constexpr int16_t kReadAutomatically = 2;
constexpr int16_t kAutomatic = 4;

bool HoldsKey(const ZTObjArr &keys, const komKeyObj &key) {
    const ZTDataSetKeyComparator byKey;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (byKey.Compare(keys.GetAt(i), &key) == 0)
            return true;
    return false;
}

// An element entry with variant 0 stands for every variant; a component without variant
// belongs to every variant of its element.
bool HoldsElementOf(const ZTObjArr &elements, const komData &row) {
    // An entry (element 7, variant 0) takes a component of element 7 in variant 3. An entry (7, 2)
    // takes components (7, 2) and (7, 0) but not (7, 3).
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        // The cast is unchecked, so the list may hold nothing but proKeyObj entries.
        const auto *element = static_cast<const proKeyObj *>(elements.GetAt(i));
        if (element->prokeyi == row.komprokeyi &&
            (element->prokavkeyi == 0 || element->prokavkeyi == row.komkavkeyi || row.komkavkeyi == 0))
            return true;
    }
    return false;
}

int32_t Sign(int32_t a, int32_t b) {
    return ZTSortAlgo::CompareValues(a, b);
}

} // namespace

ComponentSelector::ComponentSelector(ZTUnknown *context, const ZTObjArr &keys) : m_context(context) {
    AddComponentKeys(keys);
}

ComponentSelector::ComponentSelector(ZTUnknown *context, int32_t componentKey)
    : m_context(context), m_componentKey(componentKey) {}

ComponentSelector::ComponentSelector(ZTUnknown *context, int32_t elementKey, const ZTKeyArr &variantKeys)
    : m_context(context) {
    // The variants go into the element keys only; m_variantKey stays 0, so Compare goes by
    // component number and key until SetVariant is called.
    for (int32_t i = 0; i < variantKeys.GetCount(); ++i)
        m_elements.Add(proKeyObj(elementKey, variantKeys.GetAt(i)));
}

ComponentSelector::ComponentSelector(ZTUnknown *context, const Document *document, const ZTObjArr &componentKeys)
    : m_context(context) {
    AddComponentKeys(componentKeys);
    if (document)
        TakeDocumentElements(*document, 0);
}

ComponentSelector::ComponentSelector(ZTUnknown *context, const Document *document, int32_t byCatalog, int16_t type)
    : m_context(context), m_type(type) {
    if (document)
        TakeDocumentElements(*document, byCatalog);
}

void ComponentSelector::AddComponentKeys(const ZTObjArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const ZTObject *key = keys.GetAt(i);
        // Sorting by class keeps the unchecked cast in HoldsElementOf valid; keys of any other
        // class are passed over.
        if (key->GetClassId() == komKeyObj::kClassId)
            m_components.Add(*key);
        else if (key->GetClassId() == proKeyObj::kClassId)
            m_elements.Add(*key);
    }
}

void ComponentSelector::TakeDocumentElements(const Document &document, int32_t byCatalog) {
    // Taken before the selection, which needs it when searching by variant. When searching by
    // catalogue it still narrows the components in Match.
    m_variantKey = document.GetVariantKavKeyValue();
    int32_t first = 0, last = 0;
    document.GetPageRange(first, last);
    // The element manager's selections of a catalogue's or a variant's page range.
    const ElementSelector onPages = byCatalog ? ElementSelector(document.GetKatKeyValue(), first, last, 0, 0)
                                              : ElementSelector(0, first, last, m_variantKey, m_variantKey);
    ClientElementMgr elements(m_context);
    elements.SelectElements(onPages, m_elements, 1);
}

void ComponentSelector::SetAutomaticFilter(int32_t filter) {
    if (filter >= -1 && filter <= 2)
        m_lockFilter = filter;
}

int32_t ComponentSelector::Match(const ZTObject *obj) const {
    const auto *component = dynamic_cast<const LComponent *>(obj);
    if (!component)
        return 0;
    const komData &row = component->GetData();
    // An empty key list switches this criterion off; the same holds for the elements below.
    if (m_components.GetCount() > 0 && !HoldsKey(m_components, component->GetKey()))
        return 0;
    if (m_elements.GetCount() > 0 && !HoldsElementOf(m_elements, row))
        return 0;
    // A component without variant passes for any wanted variant, unless m_variantOnly rejects it
    // in the next test.
    if (m_variantKey && row.komkavkeyi && m_variantKey != row.komkavkeyi)
        return 0;
    if (m_variantOnly && row.komkavkeyi == 0)
        return 0;
    // For each of these three criteria 0 means any value.
    if ((m_type && m_type != row.komtyps) || (m_componentKey && m_componentKey != row.komkeyi) ||
        (m_rasterCategory && m_rasterCategory != row.komrakkeyi))
        return 0;
    if (!m_includeDeleted && component->GetState() == 4)
        return 0;
    // Filter 2 looks at its own bit alone. A komspes of 6 passes filters 1 and 2 but not 0, a
    // komspes of 4 passes 0 and 2 but not 1, and filter -1 tests nothing.
    if ((m_lockFilter == 0 && (row.komspes & kReadAutomatically)) ||
        (m_lockFilter == 1 && !(row.komspes & kReadAutomatically)) ||
        (m_lockFilter == 2 && !(row.komspes & kAutomatic)))
        return 0;
    return 1;
}

int32_t ComponentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const komData &x = static_cast<const LComponent *>(a)->GetData();
    const komData &y = static_cast<const LComponent *>(b)->GetData();
    int32_t result = 0;
    // Without a variant no element can be looked up, and within one element its number cannot
    // decide, so both cases start with the component numbers.
    if (m_variantKey && x.komprokeyi != y.komprokeyi) {
        // An element the manager does not give (not loaded, deleted) is no master and has no
        // number: the components then fall back to their own numbers.
        ClientElementMgr elements(m_context);
        const Element *first = elements.FindElement(proKeyObj(x.komprokeyi, m_variantKey), 0);
        const Element *second = elements.FindElement(proKeyObj(y.komprokeyi, m_variantKey), 0);
        // Kind 2 comes first; two of kind 2 go by their numbers, so that the order is the same
        // whichever of the two is asked first.
        const bool firstKindTwo = first && first->IsKindTwo();
        const bool secondKindTwo = second && second->IsKindTwo();
        if (firstKindTwo != secondKindTwo)
            return firstKindTwo ? -1 : 1;
        if (first && second)
            result = Sign(first->GetNum(), second->GetNum());
    }
    if (result == 0)
        result = Sign(x.komnums, y.komnums);
    // The key value settles equal numbers, so 0 is left only for rows with the same komkeyi.
    if (result == 0)
        result = Sign(x.komkeyi, y.komkeyi);
    return result;
}

CompLayerSelector::CompLayerSelector(ZTUnknown *context, const Document *document, int32_t documentKeyFlag)
    : m_context(context) {
    SearchDocumentElements(document);
    TakeDocument(document, documentKeyFlag);
}

CompLayerSelector::CompLayerSelector(ZTUnknown *context, const Document *document, const ZTObjArr &componentKeys,
                                     int32_t documentKeyFlag)
    : m_context(context) {
    // Taken over as they are, without sorting by class, so each entry is compared as a component
    // key in Match.
    m_components.CopyFrom(componentKeys);
    SearchDocumentElements(document);
    TakeDocument(document, documentKeyFlag);
}

CompLayerSelector::CompLayerSelector(ZTUnknown *context, const Document *document, const ZTObject &elementKey,
                                     int32_t documentKeyFlag)
    : m_context(context) {
    // The given element is the whole element list here; the document's pages are not searched and
    // it supplies only the variant and the document key.
    m_elements.Add(elementKey);
    TakeDocument(document, documentKeyFlag);
}

// Without a document the element list stays as it is, which for the callers here means empty, so
// Match accepts nothing.
void CompLayerSelector::SearchDocumentElements(const Document *document) {
    if (!document)
        return;
    int32_t first = 0, last = 0;
    document->GetPageRange(first, last);
    const ElementSelector onPages(0, first, last, document->GetKavKeyValue(), document->GetVariantKavKeyValue());
    ClientElementMgr elements(m_context);
    elements.SelectElements(onPages, m_elements, 1);
}

void CompLayerSelector::TakeDocument(const Document *document, int32_t documentKeyFlag) {
    if (!document)
        return;
    m_variantKey = document->GetKavKeyValue();
    if (documentKeyFlag) {
        const int32_t key = document->GetDokKeyValue();
        // 0 already means no document test, so a document without a key is held as -1: Match then
        // still checks the placement state but skips the comparison of document keys.
        m_documentKey = key != 0 ? key : -1;
    }
}

int32_t CompLayerSelector::Match(const ZTObject *obj) const {
    const auto *component = dynamic_cast<const LComponent *>(obj);
    if (!component)
        return 0;
    const komData &row = component->GetData();
    // The link flag is 0 or 1 and slot 0 is refused beforehand, so such a component passes only
    // with slot 1 and HasKindOneLink2 true.
    if (component->IsKindOneUnlinked() &&
        (m_linkedSlot == 0 || int32_t(component->HasKindOneLink2() ? 1 : 0) != m_linkedSlot))
        return 0;
    if (component->GetState() == 4)
        return 0;
    // An empty element list holds no element: nothing matches.
    if (!HoldsElementOf(m_elements, row))
        return 0;
    if (m_components.GetCount() > 0 && !HoldsKey(m_components, component->GetKey()))
        return 0;
    if (m_documentKey != 0) {
        if (component->GetPlacementState() != 1)
            return 0;
        // A component that names no document passes for any document. With document key 5, rows
        // with 0 or 5 go on and a row with 8 is refused.
        if (m_documentKey > 0 && row.komdokkeyi != 0 && row.komdokkeyi != m_documentKey)
            return 0;
    }
    return 1;
}

// Only the order in the selector's variant counts; equal orders give 0, with no fallback to number
// or key.
int32_t CompLayerSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return Sign(static_cast<const LComponent *>(a)->GetOrder(m_variantKey),
                static_cast<const LComponent *>(b)->GetOrder(m_variantKey));
}

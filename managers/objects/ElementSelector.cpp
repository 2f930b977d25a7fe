/*
 * Decides which cached elements a selection takes and in what order they stand. A constructor sets
 * only the criteria of its own kind of selection, and a criterion left at 0, or an empty variant
 * list, restricts nothing. Match refuses an element at the first criterion that fails.
 */
#include "managers/objects/ElementSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/dokData.h"
#include "managers/objects/Element.h"
#include "managers/sql/SqlIdioms.h"

ElementSelector::ElementSelector(int32_t catalogKey, int32_t firstPage, int32_t lastPage, int32_t variantKey,
                                 int32_t masterVariantKey)
    : m_catalogKey(catalogKey), m_firstPage(firstPage), m_lastPage(lastPage), m_variantKey(masterVariantKey) {
    // A key of 0 has to stay out of the list: once the list holds an entry it no longer means any
    // variant.
    if (variantKey != 0)
        m_variantKeys.Add(variantKey);
}

ElementSelector::ElementSelector(int32_t catalogKey, int32_t firstPage, int32_t lastPage, const ZTKeyArr &variantKeys)
    : m_catalogKey(catalogKey), m_firstPage(firstPage), m_lastPage(lastPage) {
    m_variantKeys.AssignKeys(variantKeys);
}

ElementSelector::ElementSelector(const dokKeyObj &document)
    : m_masterKey(document.dokkeyi), m_variantKey(document.dokkavkeyi) {}

ElementSelector::ElementSelector(const ZTObject &groupMaster, const ZTKeyArr &variantKeys)
    : m_groupMasterKey(SqlFirstKey(&groupMaster)) {
    m_variantKeys.AssignKeys(variantKeys);
}

ElementSelector::ElementSelector(int32_t elementKey, int32_t variantKey) : m_elementKey(elementKey) {
    if (variantKey != 0)
        m_variantKeys.Add(variantKey);
}

int32_t ElementSelector::Match(const ZTObject *obj) const {
    const auto *element = dynamic_cast<const Element *>(obj);
    if (!element)
        return 0;
    const proData &row = element->GetData();
    const int32_t state = element->GetState();
    // States 4 and 5 count as deleted even while prodels is still 0.
    const bool deleted = row.prodels != 0 || state == 4 || state == 5;
    if (m_catalogKey != 0 && m_catalogKey != row.prokatkeyi)
        return 0;
    // An element outside the listed variants still passes when it has a master key and lies in
    // m_variantKey. With 7 in the list and m_variantKey 3, an element of variant 3 passes with
    // promaskeyi 12 but not with promaskeyi 0.
    if (m_variantKeys.GetCount() > 0 && m_variantKeys.Find(row.prokavkeyi) < 0 &&
        !(row.promaskeyi != 0 && row.prokavkeyi == m_variantKey))
        return 0;
    if (m_excludeFlagged && (row.proflgi & 4) != 0)
        return 0;
    if (!m_includeDeleted && (row.prodels != 0 || state == 4 || state == 5))
        return 0;
    if (!m_includeActive && !deleted)
        return 0;
    if (m_elementKey != 0 && m_elementKey != element->Hash())
        return 0;
    if (m_masterKey != 0 && (row.protyps != 2 || row.promaskeyi != m_masterKey))
        return 0;
    // Binds kind 2 alone, even when the list above holds the element's variant.
    if (m_variantKey != 0 && row.protyps == 2 && row.prokavkeyi != m_variantKey)
        return 0;
    if (m_groupMasterKey != 0 && (row.protyps != 3 || row.promaskeyi != m_groupMasterKey))
        return 0;
    // Overlap is enough: for pages 10 to 20 an element with prosnei 8 and prosnli 10 passes, one
    // with prosnli 9 does not.
    if (m_firstPage != 0 && m_lastPage != 0 && (row.prosnli < m_firstPage || row.prosnei > m_lastPage))
        return 0;
    return 1;
}

int32_t ElementSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto *first = dynamic_cast<const Element *>(a);
    const auto *second = dynamic_cast<const Element *>(b);
    if (!first || !second)
        return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
    // Masters first; two masters by number and key like any two others, so that the order is
    // the same whichever of the two is asked first.
    const bool firstMaster = first->GetData().protyps == 2;
    const bool secondMaster = second->GetData().protyps == 2;
    if (firstMaster != secondMaster)
        return firstMaster ? -1 : 1;
    if (int32_t c = ZTSortAlgo::CompareValues(first->GetData().pronums, second->GetData().pronums))
        return c;
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}

#include "managers/objects/ComponentSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/objects/ClientElementMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"

ComponentSelector::ComponentSelector(ZTUnknown *context, const ZTObjArr &keys) : m_context(context) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const ZTObject *key = keys.GetAt(i);
        if (key->GetClassId() == komKeyObj().GetClassId())
            m_components.Add(*key);
        else if (key->GetClassId() == proKeyObj().GetClassId())
            m_elements.Add(*key);
    }
}

ComponentSelector::ComponentSelector(ZTUnknown *context, int32_t componentKey)
    : m_context(context), m_componentKey(componentKey) {}

void ComponentSelector::SetLockFilter(int32_t filter) {
    if (filter >= -1 && filter <= 2)
        m_lockFilter = filter;
}

int32_t ComponentSelector::Match(const ZTObject *obj) const {
    const auto *component = dynamic_cast<const LComponent *>(obj);
    if (!component)
        return 0;
    const komData &row = component->GetData();
    if (m_components.GetCount() > 0) {
        bool found = false;
        for (int32_t i = 0; i < m_components.GetCount() && !found; ++i)
            found = m_components.GetAt(i)->IsEqual(component->GetKey());
        if (!found)
            return 0;
    }
    if (m_elements.GetCount() > 0) {
        bool found = false;
        for (int32_t i = 0; i < m_elements.GetCount() && !found; ++i) {
            const auto *element = static_cast<const proKeyObj *>(m_elements.GetAt(i));
            found = element->prokeyi == row.komprokeyi &&
                    (element->prokavkeyi == 0 || element->prokavkeyi == row.komkavkeyi || row.komkavkeyi == 0);
        }
        if (!found)
            return 0;
    }
    if (m_variantKey && row.komkavkeyi && m_variantKey != row.komkavkeyi)
        return 0;
    if (m_variantOnly && row.komkavkeyi == 0)
        return 0;
    if ((m_type && m_type != row.komtyps) || (m_componentKey && m_componentKey != row.komkeyi) ||
        (m_rasterCategory && m_rasterCategory != row.komrakkeyi))
        return 0;
    if (!m_includeDeleted && component->GetState() == 4)
        return 0;
    if ((m_lockFilter == 0 && (row.komspes & 4)) || (m_lockFilter == 1 && !(row.komspes & 4)) ||
        (m_lockFilter == 2 && !(row.komspes & 16)))
        return 0;
    return 1;
}

int32_t ComponentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const komData &x = static_cast<const LComponent *>(a)->GetData();
    const komData &y = static_cast<const LComponent *>(b)->GetData();
    int32_t result = 0;
    if (m_variantKey && x.komprokeyi != y.komprokeyi) {
        ClientElementMgr elements(m_context);
        const Element *first = elements.FindElement(proKeyObj(x.komprokeyi, m_variantKey), 0);
        const Element *second = elements.FindElement(proKeyObj(y.komprokeyi, m_variantKey), 0);
        if (first && first->IsKindTwo())
            return -1;
        if (second && second->IsKindTwo())
            return 1;
        if (first && second)
            result = int32_t(first->GetNum()) - int32_t(second->GetNum());
    }
    if (result == 0)
        result = int32_t(x.komnums) - int32_t(y.komnums);
    if (result == 0)
        return ZTSortAlgo::CompareValues(x.komkeyi, y.komkeyi);
    return result < 0 ? -1 : 1;
}

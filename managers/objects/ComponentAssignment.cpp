/*
 * Changes typed assignments and decides which of them a selector takes and in what order. The
 * setters compare first and call Touch only for a real difference, so writing an equal value
 * leaves the tracking alone. Match settles type, keys and deletion from the row itself and asks
 * the component manager only for types 180 and 320 with a current variant set. Compare orders type
 * 320 by its own number and type 180 by the elements and numbers of the linked components.
 */
#include "managers/objects/ComponentAssignment.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"

namespace {

constexpr int16_t kComponentLinks = 180;
constexpr int16_t kGroupLinks = 320;

int32_t Sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

void ComponentAssignment::SetData(const tczData &row) {
    if (static_cast<const ZTDataSet2 &>(m_row).IsEqual(static_cast<const ZTDataSet2 &>(row)))
        return;
    m_row = row;
    // m_key is held apart from the row, so it is rebuilt here; otherwise it would still name the
    // previous assignment.
    m_key = tczKeyObj(row.tczcobkeyi, row.tcztyps, row.tczvarkeyi, row.tcztobkeyi);
    Touch();
}

int32_t ComponentAssignment::GetNumber(int32_t index) const {
    return index == 0 ? m_row.tczlf1i : index == 1 ? m_row.tczlf2i : 0;
}

void ComponentAssignment::SetNumber(int32_t index, int32_t value) {
    // An index other than 0 or 1 gives a null target, so the next test covers both a bad index and
    // an unchanged value.
    int32_t *target = index == 0 ? &m_row.tczlf1i : index == 1 ? &m_row.tczlf2i : nullptr;
    if (!target || *target == value)
        return;
    *target = value;
    Touch();
}

ZTWString ComponentAssignment::GetText(int32_t index) const {
    return index == 0 ? m_row.tcztf1c : index == 1 ? m_row.tcztf2c : ZTWString();
}

void ComponentAssignment::SetText(int32_t index, const ZTWString &text) {
    ZTWString *target = index == 0 ? &m_row.tcztf1c : index == 1 ? &m_row.tcztf2c : nullptr;
    if (!target || *target == text)
        return;
    *target = text;
    Touch();
}

ComponentAssignmentSelector::ComponentAssignmentSelector(ZTUnknown *context, int32_t ownerKey, int32_t variantKey,
                                                         int16_t type, int32_t targetKey)
    : m_context(context), m_baseVariant(variantKey), m_currentVariant(variantKey), m_ownerKey(ownerKey), m_type(type),
      m_targetKey(targetKey) {}

int32_t ComponentAssignmentSelector::Match(const ZTObject *obj) const {
    const auto *assignment = dynamic_cast<const ComponentAssignment *>(obj);
    if (!assignment)
        return 0;
    const tczData &row = assignment->GetData();
    if (row.tcztyps != m_type || (m_ownerKey && row.tczcobkeyi != m_ownerKey) ||
        (m_targetKey && row.tcztobkeyi != m_targetKey))
        return 0;
    if (!m_includeDeleted && assignment->GetState() == 4)
        return 0;
    // Without a current variant, or for other types, visibility plays no part and the row's own
    // columns have decided.
    if (m_currentVariant == 0 || (m_type != kComponentLinks && m_type != kGroupLinks))
        return 1;
    // Whether the target is visible in the current variant, through the variant inheritance of
    // components and elements.
    ClientComponentMgr components(m_context);
    // Tried under variant 0 first; a row bound to a variant gets a second try under that variant
    // below.
    const LComponent *target = components.FindComponent(komKeyObj(row.tcztobkeyi, 0), 0);
    const int32_t v = row.tczvarkeyi;
    if (v != 0) {
        if (v != m_currentVariant && v != m_baseVariant)
            return 0;
        // With base and current variant equal there is no inheritance to resolve, so the row's
        // variant alone is enough.
        if (m_baseVariant == m_currentVariant)
            return 1;
        if (!target)
            target = components.FindComponent(komKeyObj(row.tcztobkeyi, v), 0);
        const Element *element = target ? target->GetElement(v) : nullptr;
        if (!element)
            return 0;
        // An element of kind two counts in the base variant, any other in the current one. With
        // base 10 and current 12, a row of variant 10 matches only if its element there is of kind
        // two, and a row of variant 12 only if its element is not.
        return v == (element->IsKindTwo() ? m_baseVariant : m_currentVariant) ? 1 : 0;
    }
    // A row for all variants whose target is not found has no element to test and is kept.
    if (!target)
        return 1;
    const Element *element = target->GetElement(m_currentVariant);
    if (element && !element->IsActive())
        element = nullptr;
    // An active element of the current variant wins unless it is of kind two. Otherwise the base
    // variant's element stands in, but only if it is active and of kind two.
    if (m_baseVariant != m_currentVariant) {
        if (element && element->IsKindTwo())
            element = nullptr;
        if (!element) {
            const Element *base = target->GetElement(m_baseVariant);
            if (base && base->IsActive() && base->IsKindTwo())
                element = base;
        }
    }
    return element ? 1 : 0;
}

void ComponentAssignmentSelector::SetVariant(int32_t variantKey) {
    if (variantKey == 0)
        return;
    m_currentVariant = variantKey;
    // The base is set once and then stays, which is how the two variants come to differ: built
    // with 10, SetVariant(12) gives base 10 and current 12; built with 0, it gives 12 for both.
    if (m_baseVariant == 0)
        m_baseVariant = variantKey;
}

// Both objects are cast unchecked, so only assignments, such as those Match accepts, may be passed
// in.
int32_t ComponentAssignmentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const tczData &x = static_cast<const ComponentAssignment *>(a)->GetData();
    const tczData &y = static_cast<const ComponentAssignment *>(b)->GetData();
    if (x.tcztyps == kGroupLinks && y.tcztyps == kGroupLinks) {
        if (int32_t c = ZTSortAlgo::CompareValues(x.tczlf1i, y.tczlf1i))
            return c;
        return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
    }
    // Mixed pairs and other types compare as equal, so their relative order is left to the sort.
    if (x.tcztyps != kComponentLinks || y.tcztyps != kComponentLinks)
        return 0;
    ClientComponentMgr components(m_context);
    // The component of the row's own variant is preferred here, and the one without variant is the
    // fallback.
    auto targetOf = [&components](const tczData &row) {
        const LComponent *found = components.FindComponent(komKeyObj(row.tcztobkeyi, row.tczvarkeyi), 0);
        return found ? found : components.FindComponent(komKeyObj(row.tcztobkeyi, 0), 0);
    };
    const LComponent *first = targetOf(x);
    const LComponent *second = targetOf(y);
    if (!first || !second)
        return 0;
    int32_t result = 0;
    const int32_t firstElement = first->GetData().komprokeyi;
    const int32_t secondElement = second->GetData().komprokeyi;
    // Components of the same element skip the element lookup and go straight to their own numbers.
    if (firstElement != secondElement) {
        ClientElementMgr elements(m_context);
        const Element *e1 = elements.FindElement(proKeyObj(firstElement, m_baseVariant), 0);
        const Element *e2 = elements.FindElement(proKeyObj(secondElement, m_baseVariant), 0);
        // An element missing in the base variant is not of kind 2 and has no number: then the
        // components' numbers decide. Two elements of kind 2 go by their numbers, so that the
        // order does not depend on which one is asked first.
        const bool firstKindTwo = e1 && e1->IsKindTwo();
        const bool secondKindTwo = e2 && e2->IsKindTwo();
        if (firstKindTwo != secondKindTwo)
            return firstKindTwo ? -1 : 1;
        if (e1 && e2)
            result = int32_t(e1->GetNum()) - int32_t(e2->GetNum());
    }
    if (result == 0)
        result = int32_t(first->GetData().komnums) - int32_t(second->GetData().komnums);
    if (result == 0)
        return ZTSortAlgo::CompareValues(first->HashValue(), second->HashValue());
    return Sign(result);
}

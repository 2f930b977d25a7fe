#include "managers/objects/ComponentAssignment.h"

#include "base/core/container/ZTSortAlgo.h"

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
    // Assignments between components carry their variant: one of another variant is not seen.
    if (m_currentVariant && (m_type == 180 || m_type == 320) && row.tczvarkeyi != 0 &&
        row.tczvarkeyi != m_currentVariant && row.tczvarkeyi != m_baseVariant)
        return 0;
    return 1;
}

int32_t ComponentAssignmentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const tczData &x = static_cast<const ComponentAssignment *>(a)->GetData();
    const tczData &y = static_cast<const ComponentAssignment *>(b)->GetData();
    if (x.tcztyps == 320 && y.tcztyps == 320)
        if (int32_t c = ZTSortAlgo::CompareValues(x.tczlf1i, y.tczlf1i))
            return c;
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}

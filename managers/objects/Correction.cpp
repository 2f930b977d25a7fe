#include "managers/objects/Correction.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/komData.h"

namespace {

constexpr int16_t kPageCorrection = 160;
constexpr int16_t kComponentCorrection = 180;

} // namespace

CorrectionSelector::CorrectionSelector(const proKeyObj &element, const ZTObjArr &components) : m_element(element) {
    for (int32_t i = 0; i < components.GetCount(); ++i)
        m_components.Add(*components.GetAt(i));
}

int32_t CorrectionSelector::Match(const ZTObject *obj) const {
    const auto *correction = dynamic_cast<const Correction *>(obj);
    if (!correction)
        return 0;
    const korData &row = correction->GetData();
    if (m_components.GetCount() > 0) {
        if (row.kortyps != kComponentCorrection)
            return 0;
        const komKeyObj any(row.korobjkeyi, 0), own(row.korobjkeyi, m_element.prokavkeyi);
        bool found = false;
        for (int32_t i = 0; i < m_components.GetCount() && !found; ++i)
            found = m_components.GetAt(i)->IsEqual(any) || m_components.GetAt(i)->IsEqual(own);
        if (!found)
            return 0;
    } else if (m_dvakeyi != 0) {
        if (row.kortyps != kPageCorrection || row.korobjkeyi != m_dvakeyi ||
            (row.korvarkeyi != 0 && row.korvarkeyi != m_kavkeyi))
            return 0;
    }
    return m_includeDeleted || correction->GetState() != 4 ? 1 : 0;
}

int32_t CorrectionSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const korData &x = static_cast<const Correction *>(a)->GetData();
    const korData &y = static_cast<const Correction *>(b)->GetData();
    if (int32_t c = ZTSortAlgo::CompareValues(x.korshas, y.korshas))
        return c;
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}

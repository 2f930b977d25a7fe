#include "managers/values/RasterComponentRelation.h"

int32_t RasterComponentRelation::CopyRowTo(rkrData &row) const {
    return row = m_row;
}

rkrKeyObj *RasterComponentRelation::GetKey() const {
    auto *key = new rkrKeyObj;
    if (key)
        *key = m_key;
    return key;
}

void RasterComponentRelation::SetReference(int32_t reference) {
    if (m_row.rkrrefi == reference)
        return;
    m_row.rkrrefi = reference;
    m_state.Change(2);
}

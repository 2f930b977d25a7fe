/*
 * Stores the outsets as a group and switches the fixed-ratio bit in the drawing flags.
 */
#include "ix/storage/IxMarkDrawData.h"

IxMarkDrawData::~IxMarkDrawData() = default;

void IxMarkDrawData::SetOutsets(double left, double top, double right, double bottom) {
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

void IxMarkDrawData::GetOutsets(double &left, double &top, double &right, double &bottom) const {
    left = m_left;
    top = m_top;
    right = m_right;
    bottom = m_bottom;
}

// Only bit 0 changes: flags of 5 become 4 when switched off and 5 again when switched on.
void IxMarkDrawData::SetFixedRatioHeight(bool on) {
    if (on)
        m_flags |= kFixedRatioHeight;
    else
        m_flags &= ~kFixedRatioHeight;
}

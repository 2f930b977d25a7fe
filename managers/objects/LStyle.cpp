#include "managers/objects/LStyle.h"

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"

void LStyle::Assign(const LStyle &other) {
    m_key = other.m_key;
    m_row = other.m_row;
    m_tracking = other.m_tracking;
    m_state.SetState(other.m_state.GetState());
    m_setNumber = other.m_setNumber;
}

void LStyle::SetData(const stlData &row) {
    if (m_row.IsEqual(row))
        return;
    m_row = row;
    Touch();
}

int32_t LStyle::GetStyle(ZTBlob &style) const {
    return ReadObjectFromBlob(m_row.stlstlb, style);
}

int32_t LStyle::SetStyle(ZTBlob &style) {
    if (style.GetChecksum() == GetStyleChecksum())
        return 0;
    ZTBinary written;
    const int32_t rc = WriteObjectToBlob(style, written);
    if (rc != 0)
        return rc;
    m_row.stlstlb = written;
    Touch();
    return 0;
}

uint32_t LStyle::GetStyleChecksum() const {
    ZTBinary block(m_row.stlstlb); // shares the bytes
    return block.GetChecksum();
}

void LStyle::MarkChanged(int32_t deleted) {
    m_state.Change(1);
    m_state.Change(deleted ? 4 : 2);
}

int32_t StyleSelector::Match(const ZTObject *obj) const {
    const auto *style = dynamic_cast<const LStyle *>(obj);
    if (!style)
        return 0;
    const stlData &row = style->GetData();
    if (m_template && m_template != row.stlvgbkeyi)
        return 0;
    if (m_style && m_style != style->Hash())
        return 0;
    if (!m_name.IsEmpty() && !(m_name == row.stlbezc))
        return 0;
    if (m_variantType && row.stlkvtkeyi && row.stlkvtkeyi != m_variantType)
        return 0;
    if (!m_includeDeleted && style->GetState() == 4)
        return 0;
    if (m_kind >= 0 && (row.stlcsts != 0) != (m_kind == 1))
        return 0;
    return 1;
}

int32_t StyleSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}

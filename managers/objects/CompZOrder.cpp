/*
 * Keeps one component's stacking order and its record state in step: an order edit can move a
 * stored entry to 2, and a save brings it back to 1.
 */
#include "managers/objects/CompZOrder.h"

#include "managers/objects/BusinessObject.h"

CompZOrder::CompZOrder(ZTUnknown *context, const gkoData &row) : m_context(context) {
    m_row.gkokomkeyi = row.gkokomkeyi;
    m_row.gkokavkeyi = row.gkokavkeyi;
    m_row.gkoordi = row.gkoordi;
}

ZTUnknown *CompZOrder::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

void CompZOrder::MarkSaved(const gkoData &row) {
    m_row.gkoordi = row.gkoordi;
    m_state = 1;
}

void CompZOrder::SetOrder(int32_t order) {
    if (order == m_row.gkoordi)
        return;
    m_row.gkoordi = order;
    // A new entry stays at 3 through order changes, since it has yet to be stored.
    if (m_state == 1)
        m_state = 2;
}

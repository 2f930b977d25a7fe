/*
 * Each setter returns early on an equal value, so RowChanged runs only for a real difference.
 */
#include "managers/domain/components/ComponentAreaShare.h"

void ComponentAreaShare::SetAreaKey(int32_t areaKey) {
    if (areaKey == m_row.spzsrfkeyi)
        return;
    m_row.spzsrfkeyi = areaKey;
    // The key carries spzsrfkeyi as well, so both copies change before RowChanged runs.
    m_key.spzsrfkeyi = areaKey;
    RowChanged();
}

void ComponentAreaShare::SetShareFlags(int32_t flags) {
    if (flags == m_row.spzflgi)
        return;
    m_row.spzflgi = flags;
    RowChanged();
}

void ComponentAreaShare::SetWeight(double weight) {
    if (weight == m_row.spzwgtf)
        return;
    m_row.spzwgtf = weight;
    RowChanged();
}

#include "managers/objects/MultyMediaLink.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/proData.h"

void MultyMediaLink::SetNumber(int16_t number) {
    if (number == m_row.mlknums)
        return;
    m_row.mlknums = number;
    m_state.Change(2);
}

#include "base/core/misc/ZTState.h"

void ZTState::Change(int32_t state) {
    switch (state) {
    case 4:
        // Deleting an object that was never stored leaves nothing to do.
        if (m_state == 3 || m_state == 0)
            m_state = 0;
        else
            m_state = 4;
        break;
    case 2:
    case 3:
        if (m_state == 1)
            m_state = state;
        break;
    default:
        m_state = state;
        break;
    }
}

/*
 * Keeps two ranges with a flag each, pending and accumulated; the getters span whichever are set,
 * so a pending range counts before it is merged.
 */
#include "ix/objects/IxTextRange.h"

#include <algorithm>

void IxTextRange::SetPending(int32_t first, int32_t last) {
    m_pending = 1;
    m_pendFirst = first;
    m_pendLast = last;
}

void IxTextRange::Merge() {
    if (!m_pending)
        return;
    if (!m_accumulated) {
        m_accumulated = 1;
        m_accFirst = m_pendFirst;
        m_accLast = m_pendLast;
        return;
    }
    // Accumulated 5 to 9 with pending 3 to 7 becomes 3 to 9. Gaps are covered too.
    m_accFirst = std::min(m_accFirst, m_pendFirst);
    m_accLast = std::max(m_accLast, m_pendLast);
}

int32_t IxTextRange::GetFirst() const {
    if (m_accumulated && m_pending)
        return std::min(m_accFirst, m_pendFirst);
    return m_accumulated ? m_accFirst : m_pending ? m_pendFirst : 0;
}

int32_t IxTextRange::GetLast() const {
    if (m_accumulated && m_pending)
        return std::max(m_accLast, m_pendLast);
    return m_accumulated ? m_accLast : m_pending ? m_pendLast : 0;
}

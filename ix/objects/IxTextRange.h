// Collects the character range that several editing steps touched: each step sets its range
// as pending, Merge widens the accumulated range by it.
#pragma once

#include <cstdint>

class IxTextRange {
public:
    void Reset() { m_accumulated = m_pending = 0; }
    void SetPending(int32_t first, int32_t last);
    void ClearPending() { m_pending = 0; }
    // The pending range stays set.
    void Merge();
    int32_t HasRange() const { return m_accumulated || m_pending ? 1 : 0; }
    // Over the set ranges; 0 when none is set.
    int32_t GetFirst() const;
    int32_t GetLast() const;

private:
    int32_t m_accumulated = 0;
    int32_t m_accFirst = 0;
    int32_t m_accLast = 0;
    int32_t m_pending = 0;
    int32_t m_pendFirst = 0;
    int32_t m_pendLast = 0;
};

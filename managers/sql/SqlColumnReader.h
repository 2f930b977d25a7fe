#pragma once

#include "db/SQLAccess.h"

#include <cstdint>

// Reads the columns of the current row in order into typed targets (whatever the cursor's GetValue
// reads), each only while the ones before gave 0; a NULL column gives the target's empty value and
// a target read before a failing one keeps its value.
class SqlColumnReader {
public:
    explicit SqlColumnReader(SQLAccess *cursor, int16_t first = 0) : m_cursor(cursor), m_column(first) {}
    template <class T> SqlColumnReader &operator()(T &target) {
        if (m_rc == 0)
            m_rc = m_cursor->GetValue(m_column, target);
        ++m_column;
        return *this;
    }
    // Columns the caller reads otherwise, or not at all.
    SqlColumnReader &Skip(int16_t count = 1) {
        m_column = static_cast<int16_t>(m_column + count);
        return *this;
    }
    [[nodiscard]] int32_t Result() const { return m_rc; }

private:
    SQLAccess *m_cursor;
    int16_t m_column;
    int32_t m_rc = 0;
};

/*
 * Reads through whichever pointer is set, m_int being tested first.
 */
#include "managers/sql/SqlColumnOut.h"

#include "db/SQLAccess.h"

int32_t SqlColumnOut::ReadFrom(SQLAccess *cursor, int16_t column) const {
    return m_int ? cursor->GetValue(column, *m_int) : cursor->GetValue(column, *m_short);
}

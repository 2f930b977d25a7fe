// What the Dunka managers' hand-written statements share: running a statement row by row,
// reading a row's columns in order, and key lists written into a statement's text.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"

#include <cstdint>
#include <functional>
#include <string>

namespace dunkasql {

constexpr int32_t kEndOfData = 1;

// Compiles, binds and executes sql, then hands each row to read; the end of the rows is
// success and the select is ended in every case. SQL_DISCON without a cursor.
inline int32_t RunRows(SQLAccess *cursor, const std::string &sql, SqlBinds binds,
                       const std::function<int32_t(SQLAccess *)> &read) {
    if (!cursor)
        return ZTErr::SQL_DISCON;
    int32_t rc = cursor->Compile(sql.c_str());
    if (rc == 0)
        rc = SqlBindAll(cursor, binds);
    if (rc == 0)
        rc = cursor->Execute(0);
    while (rc == 0 && (rc = cursor->Fetch(0)) == 0)
        rc = read(cursor);
    cursor->EndSelect();
    return rc == kEndOfData ? 0 : rc;
}

// The keys from index first on, at most count of them, in decimal joined by ", ".
inline std::string KeyText(const ZTKeyArr &keys, int32_t first, int32_t count) {
    std::string text;
    for (int32_t i = first; i < keys.GetCount() && i < first + count; ++i) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(keys.GetAt(i));
    }
    return text;
}

// Reads the columns of the current row in order, each only while the ones before gave 0.
class ColumnReader {
public:
    explicit ColumnReader(SQLAccess *cursor) : m_cursor(cursor) {}
    template <class T> ColumnReader &operator()(T &target) {
        if (m_rc == 0)
            m_rc = m_cursor->GetValue(m_column, target);
        ++m_column;
        return *this;
    }
    int32_t Result() const { return m_rc; }

private:
    SQLAccess *m_cursor;
    int16_t m_column = 0;
    int32_t m_rc = 0;
};

} // namespace dunkasql

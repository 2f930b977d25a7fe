// Small helpers the back-end tests share: statements without binds, one-number queries, and
// connections and cursors owned by the test.
#pragma once

#include "db/SQLAccess.h"
#include "db/ZTDb.h"

#include <cstdint>
#include <memory>

namespace testsupport {

// Cursors are deleted before their connection: they give their handles back to it.
struct CursorDeleter {
    void operator()(SQLAccess *cursor) const { delete cursor; }
};
using CursorPtr = std::unique_ptr<SQLAccess, CursorDeleter>;

// Connections are deleted after their cursors: the cursors give their handles back.
struct DbDeleter {
    void operator()(ZTDb *db) const { delete db; }
};

// Runs a statement without binds; the result code.
inline int32_t Exec(SQLAccess &cursor, const char *sql) {
    const int32_t rc = cursor.Compile(sql);
    return rc ? rc : cursor.Execute(0);
}

// The first column of the first row as an integer: -1 when there is no row, -2 when the
// value cannot be read as one.
inline int32_t Count(SQLAccess &cursor, const char *sql) {
    int32_t value = -1;
    if (Exec(cursor, sql) == 0 && cursor.Fetch(0) == 0 && cursor.GetValue(0, value) != 0)
        value = -2;
    cursor.EndSelect();
    return value;
}

} // namespace testsupport

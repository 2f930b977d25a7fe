// One SQL text run on a demo database the benchmarks prepare; a failure is printed with its statement.
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace benchsql {

inline bool Exec(sqlite3 *db, const std::string &sql) {
    char *failed = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &failed) == SQLITE_OK;
    if (!ok)
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), failed ? failed : "failed");
    sqlite3_free(failed);
    return ok;
}

} // namespace benchsql

#pragma once

#include <cstdint>

// How a table's scoped update writes its row.
struct SqlScopedWrite {
    int32_t dateColumn;    // set to the server's current date in every statement
    int32_t versionColumn; // -1: no version guard and no version raise
    int32_t variantColumn; // the column of the catalogue variant
    int32_t firstKeyScope; // the scope whose statements key on the first key column alone (0: none)
    int32_t conflictCode;  // no row changed under the version guard
    const char *extraSet;  // appended to the SET list of the scope statements (may be null)
};

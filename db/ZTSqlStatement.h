#pragma once

#include <cstdint>

// One statement of a list; a list ends with a record whose sql is null. userData is handed
// to the hooks unchanged.
struct ZTSqlStatement {
    const char *sql;
    int32_t userData;
};

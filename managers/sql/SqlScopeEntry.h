#pragma once

#include <cstdint>

class ZTKeyArr;

// One scope entry of a caller's list.
struct SqlScopeEntry {
    int32_t scope;
    const ZTKeyArr *columns;
};

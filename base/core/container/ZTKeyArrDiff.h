// Edit scripts between key lists: the operations 0 keep, 1 delete (from A) and 2 insert
// (from B) that turn list A into list B, with as few deletions and insertions as a bounded
// depth-first search finds. The table generator carries changes of a field list over to an
// existing table with it.
#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

// Script operations.
enum : int32_t {
    ZTKEYDIFF_KEEP = 0,
    ZTKEYDIFF_DELETE = 1,
    ZTKEYDIFF_INSERT = 2,
};

// Fills script (emptied first); on an error the script is left empty.
int32_t ZTKeyArrDiff(const ZTKeyArr &a, const ZTKeyArr &b, ZTKeyArr &script);
// The number of keys that are not 0 (for a script: its deletes and inserts).
int32_t ZTKeyArrCountNonZero(const ZTKeyArr &keys);

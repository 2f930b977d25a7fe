// Keys from the counter table svw: one row per table holding the last key handed out. The
// counter is raised on the server by a single UPDATE, so two clients never read the same
// value; the first row of a table is protected by the key on svwtabc.
#pragma once

#include "db/ZTKeyMgr.h"

#include <cstdint>

class SvwKeyMgr : public ZTKeyMgr {
public:
    int32_t IsTableBased() const override;
    const char *GetKeyMgrName() const override;
    // The counter row's value; 0 without error when the table has no row.
    int32_t GetCounter(SQLAccess *cursor, const char *table, int32_t &out) override;
    // Reserves *count keys (one when count is null or below one) and gives the first. A table
    // without a counter row starts after the largest key in keyColumn.
    int32_t GetNextKey(SQLAccess *cursor, const char *table, int32_t &out, int16_t *count,
                       const char *keyColumn) override;
    // Raises the counter to value; a counter is never lowered.
    int32_t SetCounter(SQLAccess *cursor, const char *table, int32_t value) override;
};

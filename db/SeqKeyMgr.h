// Keys from database sequences named after the table with "_seq". The statements are the
// dialect commands 110 (next value) and 111 (current value) of table dbi, in which every ":1"
// stands for the sequence name.
#pragma once

#include "db/ZTKeyMgr.h"

#include <cstdint>

class SeqKeyMgr : public ZTKeyMgr {
public:
    const char *GetKeyMgrName() const override;
    // Command 111, or command 110 when 111 is missing or fails.
    int32_t GetCounter(SQLAccess *cursor, const char *table, int32_t &out) override;
    // One key per call: *count (when given) becomes 1, or 0 on an error.
    int32_t GetNextKey(SQLAccess *cursor, const char *table, int32_t &out, int16_t *count,
                       const char *keyColumn) override;
    // Advances the sequence until it is not below the largest key in keyColumn.
    int32_t InitCounter(SQLAccess *cursor, const char *table, const char *keyColumn) override;
    // Advances the sequence until it reaches value.
    int32_t SetCounter(SQLAccess *cursor, const char *table, int32_t value) override;
};

#pragma once

#include "db/SQLAccess.h"

#include <cstdint>

// A number column of a result row that SqlReadFirstRow reads: as int32, or as int16.
class SqlColumnOut {
public:
    static SqlColumnOut Int(int32_t &target) { return SqlColumnOut(&target, nullptr); }
    static SqlColumnOut Short(int16_t &target) { return SqlColumnOut(nullptr, &target); }
    int32_t ReadFrom(SQLAccess *cursor, int16_t column) const;

private:
    SqlColumnOut(int32_t *i, int16_t *s) : m_int(i), m_short(s) {}
    int32_t *m_int;
    int16_t *m_short;
};

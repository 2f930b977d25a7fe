// A byte source over a cursor's piecewise read of the current column, so that a blob can read
// itself from a long column as from any other stream.
#pragma once

#include "base/core/stream/ZTReader.h"

#include <cstdint>

class SQLAccess;

class SQLReader : public ZTReader {
public:
    // The cursor is not owned.
    explicit SQLReader(SQLAccess *cursor) : m_cursor(cursor) {}
    ~SQLReader() override;

    // The bytes the cursor delivered, or -1: at the end of the value with status 1, after an
    // error with the cursor's last result code as status.
    int16_t Read(void *dest, int16_t count) override;

private:
    SQLAccess *m_cursor;
};

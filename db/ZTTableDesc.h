// The static description of a table that its generated row and key classes share: the table
// name and one column record per column, key columns first. The key class exposes the first
// keyCount records of the same description.
#pragma once

#include "db/ZTColumnDesc.h"

#include <cstdint>

struct ZTTableDesc {
    const char *name;            // table code, a record's name, or empty
    const ZTColumnDesc *columns; // in column order
    int32_t columnCount;
    int32_t keyCount; // the leading columns with the key flag
};

// Column type codes of the generated classes (the base knows a few more).
namespace ZTColumnType {
constexpr int32_t Int16 = 1;
constexpr int32_t Int32 = 2;
constexpr int32_t Real = 4;
constexpr int32_t Date = 8;
constexpr int32_t Blob = 9;
constexpr int32_t Text = 14;
} // namespace ZTColumnType

// Column flag bits.
namespace ZTColumnFlags {
constexpr int16_t Key = 0x1;       // part of the primary key, held by the key class
constexpr int16_t Nullable = 0x2;  // the database column may hold NULL
constexpr int16_t Match = 0x4;     // selects the rows of one owner ("%M")
constexpr int16_t Reference = 0x8; // holds the key of a row of another table
} // namespace ZTColumnFlags

// A result column as the server describes it.
#pragma once

#include <cstdint>
#include <string>

namespace psql {

// Column types as the server describes them; the stand-ins map them onto their wire types.
enum class ColumnType { Varchar, Char, Number, Float, Date, Timestamp, Clob, Long, Blob, LongRaw, Raw };

struct Column {
    std::string name;
    ColumnType type = ColumnType::Varchar;
    int32_t size = 0;         // text types: characters; RAW: bytes
    int16_t precision = 0;    // NUMBER: 0 when none was declared
    int16_t scale = 0;        // NUMBER: -127 when none was declared (a floating number)
    bool declared = false;    // false for an expression column, typed from its values
    std::string declaredType; // as written in the table's definition, empty for an expression
};

// The column description of a declared SQL type such as "VARCHAR2(40)" or "NUMBER(12,2)".
Column ParseDeclaredType(const std::string &declared);

} // namespace psql

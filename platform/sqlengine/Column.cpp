/*
 * Maps the text of a declared SQL type onto a column type with size, precision and scale.
 * ParseDeclaredType upper-cases a copy, lets ReadArguments fetch the numbers in brackets, and
 * takes the first branch whose prefix matches, so the order of the branches counts. Text that
 * matches none becomes a Varchar of 4000.
 */
#include "platform/sqlengine/Column.h"

#include "platform/sqlengine/TextCodec.h"

#include <cstdlib>

namespace psql {

namespace {

// Reads "(a)" or "(a,b)" after the type name; missing numbers stay as given.
void ReadArguments(const std::string &s, size_t from, int &a, int &b) {
    const size_t open = s.find('(', from);
    if (open == std::string::npos)
        return;
    const char *p = s.c_str() + open + 1;
    char *end = nullptr;
    const long first = std::strtol(p, &end, 10);
    // With no number after the bracket strtol leaves end at p, and both arguments keep the
    // caller's values.
    if (end == p)
        return;
    a = static_cast<int>(first);
    // strtol skips blanks before a number but not after it, so "(12 ,2)" needs this loop to reach
    // the comma.
    while (*end == ' ')
        ++end;
    if (*end == ',') {
        const char *q = end + 1;
        const long second = std::strtol(q, &end, 10);
        if (end != q)
            b = static_cast<int>(second);
    }
}

bool StartsWith(const std::string &s, const char *prefix) {
    return s.rfind(prefix, 0) == 0;
}

} // namespace

Column ParseDeclaredType(const std::string &declared) {
    const std::string u = AsciiUpper(declared);
    Column c;
    c.declared = true;
    c.declaredType = declared;
    // A marker no real scale uses, so a declared scale of 0 or below stays distinct from a missing
    // one.
    constexpr int kUnset = -1000;
    int a = kUnset;
    int b = kUnset;
    ReadArguments(u, 0, a, b);
    // "CHARACTER VARYING" has to be tested before "CHAR", which is also a prefix of it.
    if (StartsWith(u, "VARCHAR") || StartsWith(u, "NVARCHAR") || StartsWith(u, "CHARACTER VARYING")) {
        c.type = ColumnType::Varchar;
        c.size = a > 0 ? a : 4000;
    } else if (StartsWith(u, "CHAR") || StartsWith(u, "NCHAR")) {
        c.type = ColumnType::Char;
        c.size = a > 0 ? a : 1;
    } else if (StartsWith(u, "NUMBER") || StartsWith(u, "NUMERIC") || StartsWith(u, "DECIMAL")) {
        c.type = ColumnType::Number;
        // NUMBER(12,2) gives precision 12 and scale 2; NUMBER(12) gives scale 0.
        if (a > 0) {
            c.precision = static_cast<int16_t>(a);
            c.scale = static_cast<int16_t>(b != kUnset ? b : 0);
        } else {
            c.precision = 0;
            c.scale = -127;
        }
        c.size = 22;
    } else if (StartsWith(u, "INT") || StartsWith(u, "SMALLINT") || StartsWith(u, "BIGINT") ||
               StartsWith(u, "TINYINT")) {
        c.type = ColumnType::Number;
        c.precision = 38;
        c.scale = 0;
        c.size = 22;
    } else if (StartsWith(u, "FLOAT") || StartsWith(u, "REAL") || StartsWith(u, "DOUBLE") ||
               StartsWith(u, "BINARY_DOUBLE") || StartsWith(u, "BINARY_FLOAT")) {
        c.type = ColumnType::Float;
        c.precision = 126;
        c.scale = -127;
        c.size = 22;
    } else if (StartsWith(u, "DATETIME") || u == "DATE") {
        c.type = ColumnType::Date;
        c.size = 7;
    } else if (StartsWith(u, "TIMESTAMP")) {
        c.type = ColumnType::Timestamp;
        c.size = 11;
    } else if (StartsWith(u, "CLOB") || StartsWith(u, "NCLOB") || StartsWith(u, "TEXT")) {
        c.type = ColumnType::Clob;
        c.size = 4000;
    } else if (StartsWith(u, "LONG RAW")) {
        // Tested before "LONG", which would match this text too.
        c.type = ColumnType::LongRaw;
    } else if (StartsWith(u, "LONG")) {
        c.type = ColumnType::Long;
    } else if (StartsWith(u, "BLOB")) {
        c.type = ColumnType::Blob;
        c.size = 4000;
    } else if (StartsWith(u, "RAW")) {
        c.type = ColumnType::Raw;
        c.size = a > 0 ? a : 2000;
    } else {
        c.type = ColumnType::Varchar;
        c.size = 4000;
    }
    return c;
}

} // namespace psql

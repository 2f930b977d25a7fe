// Values, column descriptions and result rows as the engine hands them to the client-library
// stand-ins. Text is UTF-8 throughout; each stand-in converts at its own edge.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace psql {

struct Value {
    enum class Type { Null, Integer, Real, Text, Blob };

    Type type = Type::Null;
    int64_t integer = 0;
    double real = 0.0;
    std::string bytes; // UTF-8 text or the raw bytes of a blob

    static Value Null() { return Value(); }
    static Value Int(int64_t v) {
        Value r;
        r.type = Type::Integer;
        r.integer = v;
        return r;
    }
    static Value Float(double v) {
        Value r;
        r.type = Type::Real;
        r.real = v;
        return r;
    }
    static Value Text(std::string s) {
        Value r;
        r.type = Type::Text;
        r.bytes = std::move(s);
        return r;
    }
    static Value Blob(std::string b) {
        Value r;
        r.type = Type::Blob;
        r.bytes = std::move(b);
        return r;
    }
    bool IsNull() const { return type == Type::Null; }
    bool operator==(const Value &) const = default;
};

using Row = std::vector<Value>;

// A value of a result row as the statement keeps it; text and blob bytes stay valid until the
// statement runs again or goes.
struct CellView {
    Value::Type type = Value::Type::Null;
    int64_t integer = 0;
    double real = 0.0;
    std::string_view bytes;

    bool IsNull() const { return type == Value::Type::Null; }
    Value ToValue() const {
        Value v;
        v.type = type;
        v.integer = integer;
        v.real = real;
        if (type == Value::Type::Text || type == Value::Type::Blob)
            v.bytes.assign(bytes.data(), bytes.size());
        return v;
    }
};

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

// A cell of a result row as the statement keeps it, without copying its bytes.
#pragma once

#include "platform/sqlengine/Value.h"

#include <cstdint>
#include <string_view>

namespace psql {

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

} // namespace psql

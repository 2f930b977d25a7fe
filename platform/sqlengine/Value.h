// Values and result rows as the engine hands them to the client-library stand-ins. Text is UTF-8 throughout; each stand-in converts at its own edge.
#pragma once

#include <cstdint>
#include <string>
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

} // namespace psql

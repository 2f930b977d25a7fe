#pragma once

#include <cstdint>
#include <initializer_list>

class SQLAccess;
class ZTDatum;
class ZTString;
class ZTWString;

// One value for the :n marker of an own statement; texts and dates are held by reference and
// must outlive the call (the arguments of the calling method do).
class SqlBind {
public:
    static SqlBind Int(int16_t marker, int32_t value);
    static SqlBind Short(int16_t marker, int16_t value);
    static SqlBind Double(int16_t marker, double value);
    static SqlBind WText(int16_t marker, const ZTWString &value);
    static SqlBind Text(int16_t marker, const ZTString &value);
    static SqlBind Date(int16_t marker, const ZTDatum &value);

    // Binds at position marker - 1, never as NULL.
    int32_t BindTo(SQLAccess *cursor) const;
    int16_t Marker() const { return m_marker; }

private:
    enum class Kind : uint8_t { Int, Short, Double, WText, Text, Date };
    SqlBind(Kind kind, int16_t marker) : m_kind(kind), m_marker(marker) {}

    Kind m_kind;
    int16_t m_marker;
    int32_t m_int = 0;
    double m_double = 0.0;
    const void *m_ref = nullptr;
};

using SqlBinds = std::initializer_list<SqlBind>;

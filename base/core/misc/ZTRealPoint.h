// A position in page units, and rounding of a double to decimal places.
#pragma once

#include <cstdint>
#include <type_traits>

// Two doubles, x then y; a plain record that arrays copy byte for byte.
class ZTRealPoint {
public:
    double x = 0.0;
    double y = 0.0;

    ZTRealPoint() = default;
    ZTRealPoint(double px, double py) : x(px), y(py) {}

    ZTRealPoint operator+(const ZTRealPoint &other) const { return ZTRealPoint(x + other.x, y + other.y); }
    ZTRealPoint operator-(const ZTRealPoint &other) const { return ZTRealPoint(x - other.x, y - other.y); }
    ZTRealPoint operator*(double factor) const { return ZTRealPoint(x * factor, y * factor); }

    // Exact comparison: geometry code that wants a tolerance says so.
    bool operator==(const ZTRealPoint &other) const { return x == other.x && y == other.y; }
    bool operator!=(const ZTRealPoint &other) const { return !(*this == other); }

    bool IsZero() const { return x == 0.0 && y == 0.0; }
    void SetZero() { x = y = 0.0; }
};

static_assert(sizeof(ZTRealPoint) == 16 && std::is_trivially_copyable_v<ZTRealPoint>,
              "point arrays store points as 16-byte records");

// floor(value x 10^places + 0.5) / 10^places. Negative places round to tens, hundreds, ...
double ZTRoundDecimals(double value, int16_t places);

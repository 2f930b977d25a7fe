// Three-way orders that the colour and gradient comparisons share.
#pragma once

#include <cstdint>

// -1, 0 or 1.
template <class T> int32_t InValueOrder(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The difference truncated towards zero, kept to its sign so that no difference overflows:
// values less than 1.0 apart count as equal.
inline int32_t InTruncatedOrder(double a, double b) {
    const double d = a - b;
    if (d >= 1.0)
        return 1;
    if (d <= -1.0)
        return -1;
    return 0;
}

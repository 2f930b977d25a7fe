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

// The lengths first, then the values pairwise, each exactly.
template <class List> int32_t InValueListOrder(const List &a, const List &b) {
    if (int32_t c = InValueOrder(a.GetCount(), b.GetCount()))
        return c;
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        if (int32_t c = InValueOrder(a.GetAt(i), b.GetAt(i)))
            return c;
    }
    return 0;
}

// Reads one value of a list member and appends it.
template <class Reader, class List> int32_t InReadListValue(Reader &reader, List &list) {
    double value = 0.0;
    const int32_t rc = reader.ReadDouble(value);
    return rc == 0 ? list.Add(value) : rc;
}

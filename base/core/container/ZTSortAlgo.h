// The heap sort and the binary search of every sorted array of the library. The arrays
// differ only in how they reach and compare their elements, so each passes that in:
// compare(x, y) and compareWithProbe(mid) are three-way results (< 0, 0, > 0) of element x
// against element y, or of element mid against the probe. Equal elements end up where the
// probe sequence below puts them, which callers and stored orders rely on.
#pragma once

#include <cstdint>

struct ZTSortAlgo {
    // In place, ascending, not stable. swap(x, y) exchanges elements x and y.
    template <class Compare, class Swap> static void HeapSort(int32_t count, Compare compare, Swap swap) {
        if (count < 2)
            return;
        int32_t last = count - 1;
        int32_t j = last / 2 + 1;
        for (;;) {
            int32_t a;
            if (j > 0) {
                a = --j;
            } else {
                swap(0, last);
                if (--last == 0)
                    return;
                a = 0;
            }
            // Widened: 2a must not overflow for the largest arrays.
            while (int64_t(a) * 2 < last) {
                int32_t child = 2 * a + 1;
                if (child < last && compare(child, child + 1) < 0)
                    ++child;
                if (compare(a, child) >= 0)
                    break;
                swap(a, child);
                a = child;
            }
        }
    }

    // True when an element equal to the probe is found; *pos is then its index, otherwise
    // the index the probe is to be inserted at. A probe equal to several elements meets
    // one of them first and is placed in front of it.
    template <class CompareWithProbe>
    static bool Search(int32_t count, CompareWithProbe compareWithProbe, int32_t *pos) {
        *pos = 0;
        if (count == 0)
            return false;
        int32_t lo = 0;
        int32_t hi = count - 1;
        for (;;) {
            int32_t mid = lo + (hi - lo) / 2;
            int32_t r = compareWithProbe(mid);
            if (r == 0) {
                *pos = mid;
                return true;
            }
            if (lo >= hi) {
                *pos = r < 0 ? mid + 1 : mid;
                return false;
            }
            if (r < 0) {
                lo = mid + 1;
            } else {
                if (mid <= lo) {
                    *pos = mid;
                    return false;
                }
                hi = mid - 1;
            }
        }
    }

    // Three-way comparison of plain numbers; compared, never subtracted.
    template <class T> static int32_t CompareValues(T x, T y) { return x < y ? -1 : (x > y ? 1 : 0); }
};

/*
 * Finds which item breaks the stacking order and which placed component can serve as a neighbour;
 * nothing is moved here. Sort brings the entries into their intended order by spread and index,
 * and FindVictim relies on it.
 */
#include "modules/compcmds/CompZOrderRepair.h"

#include <algorithm>

int32_t CompZOrderRepair::Compare(const Entry &a, const Entry &b) {
    if (a.spread != b.spread)
        return a.spread - b.spread;
    return a.orderIndex - b.orderIndex;
}

void CompZOrderRepair::Sort(std::vector<Entry> &entries) {
    // Stable, so entries with the same spread and index keep their given order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return Compare(a, b) < 0; });
}

int32_t CompZOrderRepair::FindVictim(const std::vector<Entry> &entries) {
    const auto count = static_cast<int32_t>(entries.size());
    for (int32_t i = 1; i < count; ++i) {
        const Entry &before = entries[static_cast<size_t>(i - 1)];
        const Entry &here = entries[static_cast<size_t>(i)];
        if (before.spread != here.spread || before.z <= here.z)
            continue;
        int32_t forward = 0;
        for (int32_t j = i; j < count; ++j) {
            const Entry &next = entries[static_cast<size_t>(j)];
            if (next.spread != here.spread || next.z > before.z)
                break;
            ++forward;
        }
        int32_t backward = 0;
        if (forward != 0) {
            for (int32_t j = i - 1; j >= 0; --j) {
                const Entry &previous = entries[static_cast<size_t>(j)];
                if (previous.spread != here.spread || previous.z < here.z)
                    break;
                ++backward;
            }
        }
        // The item out of step with more neighbours is chosen, and a tie goes to the earlier one.
        // For z values 5, 1, 2, 3 on one spread, forward is 3 and backward 1, so index 0 is
        // returned; for 3, 4, 5, 1 they are 1 and 3, which gives index 3.
        return forward >= backward ? i - 1 : i;
    }
    return -1;
}

int32_t CompZOrderRepair::FindBehind(const std::vector<int32_t> &order, int32_t komkeyi,
                                     const std::vector<Placed> &placed, int64_t targetSpread,
                                     const std::u16string &layer) {
    // A key that is missing from the order leaves nothing to search, and the result is -1.
    size_t from = order.size();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == komkeyi) {
            from = i + 1;
            break;
        }
    // The outer loop follows the order, so the nearest later key with a match wins, wherever it
    // stands in placed.
    for (size_t i = from; i < order.size(); ++i)
        for (size_t p = 0; p < placed.size(); ++p) {
            const Placed &candidate = placed[p];
            if (candidate.komkeyi != order[i] || candidate.layer != layer)
                continue;
            for (int64_t spread : candidate.spreads)
                if (spread == targetSpread)
                    return static_cast<int32_t>(p);
        }
    return -1;
}

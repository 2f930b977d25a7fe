/*
 * Judges an arrange action from the positions before the move, without carrying it out. The
 * siblings are cut into runs of equal keys, then each flagged sibling is tested against its own
 * run and, for a single step, against the neighbouring run. The first sibling that fails ends the
 * check.
 */
#include "modules/compui/CompZOrderCheck.h"

#include <cstddef>

// Both parts of the key must match, and only adjacent siblings join. Keys A A B A give the runs
// 0..1, 2..2 and 3..3, so a key can own several runs.
std::vector<CompZOrderCheck::Run> CompZOrderCheck::SplitRuns(const std::vector<Key> &siblings) {
    std::vector<Run> runs;
    for (size_t i = 0; i < siblings.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        if (!runs.empty() && runs.back().key == siblings[i])
            runs.back().last = index;
        else
            runs.push_back(Run{siblings[i], index, index});
    }
    return runs;
}

// An arrange code other than the four is allowed for every sibling.
int32_t CompZOrderCheck::CheckComponentZOrder(const std::vector<Key> &siblings, const std::vector<bool> &moved,
                                              int32_t arrangeCode, int32_t &offending) {
    offending = -1;
    const std::vector<Run> runs = SplitRuns(siblings);
    // Siblings beyond the end of a shorter flag list count as not moved.
    auto isMoved = [&moved](int32_t i) {
        return static_cast<size_t>(i) < moved.size() && moved[static_cast<size_t>(i)];
    };
    for (size_t i = 0; i < siblings.size(); ++i) {
        const auto b = static_cast<int32_t>(i);
        if (!isMoved(b))
            continue;
        size_t r = 0;
        while (r < runs.size() && !(runs[r].first <= b && b <= runs[r].last))
            ++r;
        if (r == runs.size())
            return 1;
        const Run &run = runs[r];
        bool whole = true;
        for (int32_t k = run.first; k <= run.last && whole; ++k)
            whole = isMoved(k);
        bool allowed = true;
        // A partly moved run may only be reordered within itself. With A A B, moving index 0
        // forward passes, but moving it to the front fails because A's run is not the last one.
        if (run.key.IsSet() && !whole) {
            switch (arrangeCode) {
            case kToFront:
                allowed = r + 1 == runs.size();
                break;
            case kForward:
                allowed = b < run.last;
                break;
            case kToBack:
                allowed = r == 0;
                break;
            case kBackward:
                allowed = b > run.first;
                break;
            default:
                break;
            }
        }
        // Stepping over a neighbour run must not land inside another component.
        auto passable = [](const Run &n) { return !n.key.IsSet() || n.first == n.last; };
        // This also applies to whole runs and to items without a key. With A A B B and both A
        // flagged, index 1 meets B's run of two, so the result is 0 with offending 1.
        if (allowed && arrangeCode == kForward && b == run.last && r + 1 < runs.size())
            allowed = passable(runs[r + 1]);
        if (allowed && arrangeCode == kBackward && b == run.first && r > 0)
            allowed = passable(runs[r - 1]);
        if (!allowed) {
            offending = b;
            return 0;
        }
    }
    return 1;
}

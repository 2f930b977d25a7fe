// Whether an arrange action keeps the page items of every placed component together in the
// stacking order of one parent. The siblings are given from the back (index 0) to the front,
// each with the component key of its slug (komkey 0 for an item without one).
#pragma once

#include <cstdint>
#include <vector>

class CompZOrderCheck {
public:
    struct Key {
        int32_t komkey = 0;
        int32_t kavkey = 0;
        bool IsSet() const { return komkey != 0; }
        bool operator==(const Key &o) const { return komkey == o.komkey && kavkey == o.kavkey; }
    };
    struct Run {
        Key key;
        int32_t first = 0;
        int32_t last = 0;
    };
    // The arrange codes the host hands on for its four arrange actions.
    static constexpr int32_t kToFront = 1;
    static constexpr int32_t kForward = 2;
    static constexpr int32_t kToBack = 3;
    static constexpr int32_t kBackward = 4;

    // Consecutive siblings with equal keys, slug-less ones included, from the back.
    static std::vector<Run> SplitRuns(const std::vector<Key> &siblings);
    // 1 when moving the flagged siblings with the code keeps every component's run whole, else 0
    // with the first offending sibling's index in offending (-1 when allowed).
    [[nodiscard]] static int32_t CheckComponentZOrder(const std::vector<Key> &siblings, const std::vector<bool> &moved,
                                                      int32_t arrangeCode, int32_t &offending);
};

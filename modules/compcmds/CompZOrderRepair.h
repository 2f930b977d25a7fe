// The stacking repair of the placed components of a document: the components still placed are
// sorted by spread and then by their order in the database, and where one lies above the one
// after it, the shorter of the two runs it breaks is taken out, to be placed again behind the
// component that follows it in the database order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CompZOrderRepair {
public:
    struct Entry {
        int32_t komkeyi = 0;
        // One more than the highest stacking position of the component's items on its spread.
        int32_t z = 0;
        // Index in the database order (its length when the component is not in it).
        int32_t orderIndex = 0;
        int32_t spread = 0;
    };

    // Spread first, then database order; negative, zero or positive as the difference.
    [[nodiscard]] static int32_t Compare(const Entry &a, const Entry &b);
    static void Sort(std::vector<Entry> &entries);
    // The index of the entry to take out in sorted entries, -1 when their stacking is right. At
    // the first entry lying below its predecessor on the same spread the forward run (entries from
    // it not above the predecessor) is weighed against the backward run (entries up to the
    // predecessor not below it): the predecessor goes when the forward run is at least as long.
    [[nodiscard]] static int32_t FindVictim(const std::vector<Entry> &entries);

    // A component still placed, as the placing of another one looks at it.
    struct Placed {
        int32_t komkeyi = 0;
        // The spreads its items lie on (by any id the caller compares).
        std::vector<int64_t> spreads;
        // The layer of its top-most item.
        std::u16string layer;
    };
    // Which placed component a component to place goes behind: the first one after it in the
    // database order (from the order's end when it is not in it, so none) that is placed, lies on
    // the target spread and on the layer the component's stored layout names. The index in
    // placed, -1 when none.
    [[nodiscard]] static int32_t FindBehind(const std::vector<int32_t> &order, int32_t komkeyi,
                                            const std::vector<Placed> &placed, int64_t targetSpread,
                                            const std::u16string &layer);
};

// What synchronising a global component by category decides before anything is copied: the
// elements offered as targets, and which of the chosen elements' components are replaced and
// which elements get a new component.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class LBArray2;

namespace categorysync {

// One listed element key of the document's pages.
struct ListedElement {
    int32_t prokeyi = 0;
    int32_t kavkeyi = 0;
    int32_t found = 0;  // the element loads
    int32_t kindTwo = 0;
    ZTWString text;
};

// The candidates (text, prokeyi): each element but the source's once, none of kind 2; a later key
// of the document's own variant gives its text. Sorted by text without regard to case.
[[nodiscard]] int32_t Candidates(const std::vector<ListedElement> &listed, int32_t sourceElement, int32_t ownVariant,
                                 LBArray2 &out);

// One selected component of the chosen elements.
struct Selected {
    int32_t komkeyi = 0;
    int32_t komkavkeyi = 0;
    int32_t prokeyi = 0;
    int32_t found = 0; // the component loads
    int32_t category = 0;
    int32_t copyText = 0;
    int32_t placement = 0;
};

// The replaced components: global, loaded, of the category, no copy text, placed (state 1)
// unless missing ones are created; the new elements: the chosen ones none of these covers, only
// when missing ones are created.
void Partition(const std::vector<Selected> &selected, int32_t category, int32_t createMissing,
               const std::vector<int32_t> &chosen, std::vector<int32_t> &replaced, std::vector<int32_t> &created);

} // namespace categorysync

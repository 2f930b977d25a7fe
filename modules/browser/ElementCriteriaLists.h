// The vocabularies of the element browser's criteria grid: the kinds a row can hold (with the
// kinds that need several types or the word index only when they have them), the six operator
// lists, and what the central configuration says about full-text indexes and ignoring case.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>

class ZTWConfig;

namespace element_criteria_lists {

// The word indexes the central configuration enables (group "IndexedSearch").
struct FullTextIndexes {
    bool elements = false;
    bool articles = false;
    bool properties = false;
    bool prices = false;
    bool components = false;
    bool Any() const { return elements || articles || properties || prices || components; }
};

// The section "VESK" of the central configuration.
FullTextIndexes ReadFullTextIndexes(ZTWConfig &central);
// "IgnoreCaseBySearch" of the group "Admin": 1 or 2, anything else 0.
[[nodiscard]] int32_t ReadIgnoreCaseMode(ZTWConfig &central);

// Operator list 0 to 5 with the choices as keys; list 5 only with an index, "<All>" first.
[[nodiscard]] int32_t FillOperatorList(int32_t list, const FullTextIndexes &indexes, LBArray2 &out);

// Row 0's single kind and the other rows' kinds in their order, keyed by kind.
[[nodiscard]] int32_t FillCriterionKindLists(LBArray2 &firstRow, LBArray2 &otherRows, bool severalElementTypes,
                                             bool severalArticleTypes, bool fullText);

} // namespace element_criteria_lists

/*
 * Fills the popup lists of the criteria grid with label texts and keys, and reads the settings
 * that decide what they offer. The index flags read from the configuration determine the contents
 * of operator list 5, while the other operator lists take their choices from ElementCriteria. The
 * fill functions clear their output first and stop at the first entry that cannot be added, so
 * after a nonzero return a list may be partly filled. The configuration readers return no error: a
 * section that cannot be opened counts as everything off.
 */
#include "modules/browser/ElementCriteriaLists.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/config/ZTWConfig.h"
#include "modules/browser/ElementCriteria.h"

namespace element_criteria_lists {

namespace {

// The block goes into the upper 16 bits and the number into the lower ones, so a number must stay
// below 65536. Text(6, 774) is 6 * 65536 + 774 = 393990.
constexpr int32_t Text(int32_t block, int32_t number) {
    return (block << 16) | number;
}

// The text of each operator choice 0 to 13 (3 has none).
constexpr int32_t kOperatorTexts[] = {Text(6, 774),   Text(6, 1850),  Text(6, 775),   0,
                                      Text(6, 779),   Text(6, 1854),  Text(6, 778),   Text(6, 1855),
                                      Text(121, 64),  Text(121, 65),  Text(121, 66),  Text(121, 67),
                                      Text(121, 68),  Text(121, 69)};

// The other rows' kinds in the order the popup offers them.
constexpr int32_t kKindOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15,
                                  14, 16, 17, 21, 22, 18, 19, 20, 23, 24, 25, 26, 27};

bool Flag(ZTWConfig &central, const char *key) {
    int32_t on = 0;
    ZTDiscard(central.GetBool(key, on, 0), "a missing flag is off");
    return on != 0;
}

// The choice is both the index into kOperatorTexts and the key of the entry. There is no range
// check, so callers must pass 0 to 13.
int32_t AddChoice(LBArray2 &out, int32_t choice) {
    return out.Add(GetTextById(kOperatorTexts[choice]), choice);
}

} // namespace

FullTextIndexes ReadFullTextIndexes(ZTWConfig &central) {
    FullTextIndexes indexes;
    if (central.SetSectionA("IndexedSearch", 0) != 0)
        return indexes;
    indexes.elements = Flag(central, "EnableElementIndexing");
    indexes.articles = Flag(central, "EnableArticleIndexing");
    indexes.properties = Flag(central, "EnablePropertyIndexing");
    indexes.prices = Flag(central, "EnablePriceIndexing");
    indexes.components = Flag(central, "EnableComponentIndexing");
    return indexes;
}

int32_t ReadIgnoreCaseMode(ZTWConfig &central) {
    if (central.SetSectionA("Admin", 0) != 0)
        return 0;
    int32_t mode = 0;
    ZTDiscard(central.GetLong("IgnoreCaseBySearch", mode, 0), "a missing mode leaves each row's flag");
    return mode == 1 || mode == 2 ? mode : 0;
}

int32_t FillOperatorList(int32_t list, const FullTextIndexes &indexes, LBArray2 &out) {
    out.Clear();
    if (list == 5) {
        if (!indexes.Any())
            return 0;
        // The order must follow the scope choices 9 to 13, because the key is computed from the
        // position. With just articles and prices enabled the list gets the keys 8, 10 (8 + 1 + 1)
        // and 12 (8 + 1 + 3).
        const bool enabled[] = {indexes.elements, indexes.articles, indexes.properties, indexes.prices,
                                indexes.components};
        int32_t rc = AddChoice(out, element_criteria::kScopeAll);
        for (int32_t i = 0; rc == 0 && i < 5; ++i)
            if (enabled[i])
                rc = AddChoice(out, element_criteria::kScopeAll + 1 + i);
        return rc;
    }
    int32_t count = 0;
    const int32_t *choices = element_criteria::OperatorListChoices(list, count);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < count; ++i)
        rc = AddChoice(out, choices[i]);
    return rc;
}

int32_t FillCriterionKindLists(LBArray2 &firstRow, LBArray2 &otherRows, bool severalElementTypes,
                               bool severalArticleTypes, bool fullText) {
    firstRow.Clear();
    otherRows.Clear();
    int32_t rc = firstRow.Add(GetTextById(element_criteria::KindTextId(element_criteria::kProjectType)), 0);
    for (int32_t kind : kKindOrder) {
        if (rc != 0)
            break;
        // Entries are keyed by kind and not by position, so leaving one out does not shift the
        // keys of the others.
        if ((kind == element_criteria::kElementType && !severalElementTypes) ||
            (kind == element_criteria::kArticleType && !severalArticleTypes) ||
            (kind == element_criteria::kFullText && !fullText))
            continue;
        rc = otherRows.Add(GetTextById(element_criteria::KindTextId(kind)), kind);
    }
    return rc;
}

} // namespace element_criteria_lists

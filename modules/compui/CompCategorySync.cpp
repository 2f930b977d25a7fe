/*
 * Makes two decisions from plain records, without touching a document or a database. Candidates
 * turns the listed element keys into a sorted choice of targets. Partition then splits the work on
 * the chosen elements into components to replace and elements that need a new one.
 */
#include "modules/compui/CompCategorySync.h"

#include "base/core/container/LBArray2.h"

#include <algorithm>
#include <set>
#include <utility>

namespace categorysync {

int32_t Candidates(const std::vector<ListedElement> &listed, int32_t sourceElement, int32_t ownVariant,
                   LBArray2 &out) {
    out.Clear();
    std::vector<std::pair<ZTWString, int32_t>> entries;
    for (const ListedElement &element : listed) {
        if (element.prokeyi == sourceElement)
            continue;
        auto held = std::find_if(entries.begin(), entries.end(),
                                 [&element](const auto &entry) { return entry.second == element.prokeyi; });
        // A key that does not load reserves nothing, so a later key of the same element can still
        // enter it. With ownVariant 3, the keys (10, variant 1, "Alpha") and (10, variant 3,
        // "Beta") give one entry, "Beta" for 10.
        if (held == entries.end()) {
            if (element.found && !element.kindTwo)
                entries.emplace_back(element.text, element.prokeyi);
        } else if (element.kavkeyi == ownVariant && element.found) {
            held->first = element.text;
        }
    }
    // Sorted after the loop because a later key may still change an entry's text.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
    for (const auto &entry : entries) {
        if (const int32_t rc = out.Add(entry.first, entry.second)) {
            out.Clear();
            return rc;
        }
    }
    return 0;
}

void Partition(const std::vector<Selected> &selected, int32_t category, int32_t createMissing,
               const std::vector<int32_t> &chosen, std::vector<int32_t> &replaced, std::vector<int32_t> &created) {
    replaced.clear();
    created.clear();
    std::set<int32_t> covered;
    for (const Selected &component : selected) {
        if (component.komkavkeyi != 0 || !component.found || component.category != category || component.copyText)
            continue;
        if (component.placement != 1 && !createMissing)
            continue;
        replaced.push_back(component.komkeyi);
        // A component skipped above does not cover its element. With createMissing set, chosen 10,
        // 11, 11 and one fitting component 5 in element 10, replaced is 5 and created is 11, once.
        covered.insert(component.prokeyi);
    }
    if (!createMissing)
        return;
    for (int32_t element : chosen) {
        if (covered.count(element) == 0 && std::find(created.begin(), created.end(), element) == created.end())
            created.push_back(element);
    }
}

} // namespace categorysync

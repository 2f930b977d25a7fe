/*
 * Reads the component kinds from a configuration text and sorts candidates into the sets that
 * become groups. AutoGroupSets takes one element at a time, gathers the distinct grouping texts of
 * its candidates, collects the candidates that match each text and splits them by layer. The
 * results are indexes into the caller's candidate list, so they hold only while that list keeps
 * its order.
 */
#include "modules/compcmds/AutoGroupRules.h"

#include "base/core/container/ZTKeyArr.h"

#include <algorithm>
#include <string>

namespace auto_group_rules {

constexpr int32_t kPicture = 3;

std::u16string Text(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// The part before the first "_", the whole text without one.
std::u16string Stem(const std::u16string &text) {
    // Without an underscore find gives npos and substr takes the whole text. "_a" gives an empty
    // stem.
    return text.substr(0, text.find(u'_'));
}

std::u16string GroupingText(const AutoGroupCandidate &candidate, int32_t kind) {
    if (kind == kPicture) {
        const std::string digits = std::to_string(candidate.link);
        return std::u16string(digits.begin(), digits.end());
    }
    return Text(candidate.name);
}

} // namespace auto_group_rules

int32_t ParseAutoGroupKinds(const ZTWString &value, ZTKeyArr &kinds) {
    const std::u16string text = auto_group_rules::Text(value);
    size_t from = 0;
    while (from <= text.size()) {
        // After the last comma the field reaches to the end of the text, and from becomes size +
        // 1, which ends the loop. "1,,3" gives the fields "1", "" and "3", of which the empty one
        // is dropped below.
        const size_t comma = std::min(text.find(u',', from), text.size());
        const std::u16string field = text.substr(from, comma - from);
        if (field.size() == 1 && field[0] >= u'1' && field[0] <= u'5')
            if (const int32_t rc = kinds.AddUnique(field[0] - u'0'))
                return rc;
        from = comma + 1;
    }
    return 0;
}

std::vector<std::vector<size_t>> AutoGroupSets(const std::vector<AutoGroupCandidate> &candidates, int32_t kind) {
    using namespace auto_group_rules;
    std::vector<std::vector<size_t>> sets;
    std::vector<int32_t> elements;
    for (const AutoGroupCandidate &c : candidates)
        if (std::find(elements.begin(), elements.end(), c.element) == elements.end())
            elements.push_back(c.element);
    for (int32_t element : elements) {
        std::vector<size_t> own;
        std::vector<std::u16string> texts;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].element != element)
                continue;
            own.push_back(i);
            const std::u16string text = GroupingText(candidates[i], kind);
            if (std::find(texts.begin(), texts.end(), text) == texts.end())
                texts.push_back(text);
        }
        // Each pass removes at least the first text, so the loop ends. With the names "A_1", "B"
        // and "A_2", the first pass collects candidates 0 and 2 and strikes both texts; the second
        // finds "B" alone and makes no set.
        while (!texts.empty()) {
            const std::u16string first = texts.front();
            std::vector<size_t> collected;
            for (size_t i : own) {
                const std::u16string text = GroupingText(candidates[i], kind);
                if (kind == kPicture ? text == first : Stem(text) == Stem(first))
                    collected.push_back(i);
            }
            // Every collected candidate's text is done with, the first one included.
            texts.erase(texts.begin());
            for (size_t i : collected)
                texts.erase(std::remove(texts.begin(), texts.end(), GroupingText(candidates[i], kind)), texts.end());
            if (collected.size() < 2)
                continue;
            std::vector<IxUIDRef> layers;
            for (size_t i : collected)
                if (std::find(layers.begin(), layers.end(), candidates[i].layer) == layers.end())
                    layers.push_back(candidates[i].layer);
            for (const IxUIDRef &layer : layers) {
                std::vector<size_t> set;
                for (size_t i : collected)
                    if (candidates[i].layer == layer)
                        set.push_back(i);
                // Counted again after the split: three candidates on layers X, X and Y give one
                // set of two, and the one on Y stays ungrouped.
                if (set.size() > 1)
                    sets.push_back(set);
            }
        }
    }
    return sets;
}

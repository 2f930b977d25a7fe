/*
 * Turns a list of document pages into a range text and back, each way through a sorted set of
 * positions counted from 1. The set orders the positions and drops repeats, so neither the order
 * of the input nor a page named twice shows in the result.
 */
#include "platform/hostsim/model/documents/PageRange.h"

#include <algorithm>
#include <set>

namespace hostsim {

std::u16string PageRange::Text(const std::vector<UID> &documentPages, const UIDList &pages) {
    std::set<size_t> positions;
    for (int32_t i = 0; i < pages.Length(); ++i) {
        auto it = std::find(documentPages.begin(), documentPages.end(), pages.At(i));
        if (it != documentPages.end())
            positions.insert(static_cast<size_t>(it - documentPages.begin()) + 1);
    }
    auto number = [](size_t n) {
        const std::string digits = std::to_string(n);
        return std::u16string(digits.begin(), digits.end());
    };
    std::u16string text;
    for (auto it = positions.begin(); it != positions.end();) {
        const size_t first = *it;
        size_t last = first;
        // Takes in neighbours until a gap: positions 1, 3, 4 and 5 give the runs 1 and 3 to 5. The
        // iterator then already stands on the next run.
        for (++it; it != positions.end() && *it == last + 1; ++it)
            last = *it;
        if (!text.empty())
            text += u',';
        text += number(first);
        if (last != first)
            text += u'-' + number(last);
    }
    return text;
}

std::vector<UID> PageRange::Pages(const std::vector<UID> &documentPages, const std::u16string &text) {
    std::set<size_t> positions;
    size_t at = 0;
    // One number from 1 to the page count; 0 when there is none there.
    auto readNumber = [&]() -> size_t {
        size_t n = 0;
        const size_t start = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9' && at - start < 6)
            n = n * 10 + static_cast<size_t>(text[at++] - u'0');
        // A 0 stands for no digits, a written 0 and a number past the last page alike, so one test
        // in the caller refuses all three.
        return at == start || n > documentPages.size() ? 0 : n;
    };
    while (at < text.size()) {
        const size_t first = readNumber();
        size_t last = first;
        if (at < text.size() && text[at] == u'-') {
            ++at;
            last = readNumber();
        }
        // "5-3" and "3-" both end here: the second reads last as 0, which is below first.
        if (first == 0 || last < first)
            return {};
        for (size_t n = first; n <= last; ++n)
            positions.insert(n);
        if (at < text.size() && text[at++] != u',')
            return {};
    }
    std::vector<UID> out;
    for (size_t n : positions)
        out.push_back(documentPages[n - 1]);
    return out;
}

} // namespace hostsim

/*
 * Turns the collected cut positions into an ordered list of runs and returns the text of one run,
 * or of everything from it on.
 */
#include "ix/objects/IxTextRunStringArr.h"

#include <algorithm>

ZTWString IxTextRunCuts::RunText(const ZTWString &text, int32_t run, int32_t option, int32_t &start,
                                 int32_t &length) const {
    start = -1;
    length = 0;
    // Sorts a copy, as the method is const. Length 10 with cuts 7, 3, 3 becomes 0, 3, 7, 10: run 1
    // starts at 3, with length 4 alone or 7 to the end.
    std::vector<int32_t> cuts = m_cuts;
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    cuts.insert(cuts.begin(), 0);
    cuts.push_back(m_length);
    const int32_t runs = m_length > 0 ? static_cast<int32_t>(cuts.size()) - 1 : 0;
    if (run < 0 || run >= runs)
        return ZTWString();
    const int32_t end = option == ix_run_text::kRunOnly ? cuts[static_cast<size_t>(run) + 1] : m_length;
    start = cuts[static_cast<size_t>(run)];
    length = end - start;
    return text.Mid(start, length);
}

// Owning list of the string runs of a story, in story order.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxOwnedPtrArr.h"
#include "ix/objects/IxTextRunString.h"

#include <cstdint>
#include <vector>

class IxTextRunStringArr : public IxOwnedPtrArr<IxTextRunString> {};

// How much text a run lookup gives: from the run to the end of the story, or that run alone.
namespace ix_run_text {
constexpr int32_t kToEnd = 0;
constexpr int32_t kRunOnly = 1;
} // namespace ix_run_text

// The text runs of a story as a reader sees them: stretches of one formatting, cut wherever a
// style, attribute or inline run begins or ends (how the text is held in pieces plays no part).
class IxTextRunCuts {
public:
    explicit IxTextRunCuts(int32_t length) : m_length(length) {}
    // Runs over closed ranges (start, end).
    template <class Arr> void Add(const Arr &runs) {
        for (int32_t i = 0; i < runs.GetCount(); ++i)
            AddRange(runs.GetAt(i)->start, runs.GetAt(i)->end);
    }
    void AddRange(int32_t first, int32_t last) {
        Cut(first);
        Cut(last + 1);
    }
    // The text of the run at the index (kRunOnly) or from it to the end, with its start and
    // length; without such a run an empty text, start -1 and length 0.
    ZTWString RunText(const ZTWString &text, int32_t run, int32_t option, int32_t &start, int32_t &length) const;

private:
    void Cut(int32_t position) {
        if (position > 0 && position < m_length)
            m_cuts.push_back(position);
    }
    int32_t m_length;
    std::vector<int32_t> m_cuts;
};

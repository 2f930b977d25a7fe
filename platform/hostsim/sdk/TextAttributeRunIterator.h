// Walks text ranges in runs over which none of the given character attributes changes: at each
// position an attribute's value is the one in force (the character overrides, the character
// style and its based-on styles, then the paragraph style's character part and the paragraph
// style and theirs).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/TextTypes.h"

namespace InDesign {

// A range of a story's text: its text model (not counted), start, length and lean.
class TextRange {
public:
    TextRange() = default;
    TextRange(IStoryTextStore *model, int32_t start, int32_t length, int32_t lean = 0)
        : fModel(model), fStart(start), fLength(length), fLean(lean) {}
    IStoryTextStore *GetTextModel() const { return fModel; }
    int32_t Start() const { return fStart; }
    int32_t Length() const { return fLength; }
    int32_t GetLean() const { return fLean; }

private:
    IStoryTextStore *fModel = nullptr;
    int32_t fStart = 0;
    int32_t fLength = 0;
    int32_t fLean = 0;
};

} // namespace InDesign

class TextAttributeRunIterator {
public:
    // The runs of each range in turn; a range without text model or text gives none.
    TextAttributeRunIterator(const InDesign::TextRange *rangesBegin, const InDesign::TextRange *rangesEnd,
                             const ClassID *classesBegin, const ClassID *classesEnd);
    explicit operator bool() const { return fIndex < fRuns.size(); }
    TextAttributeRunIterator &operator++() {
        if (fIndex < fRuns.size())
            ++fIndex;
        return *this;
    }
    // The current run (start, end exclusive); empty at the end.
    RangeData GetRunRange() const { return fIndex < fRuns.size() ? fRuns[fIndex] : RangeData(); }

private:
    std::vector<RangeData> fRuns;
    size_t fIndex = 0;
};

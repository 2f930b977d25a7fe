// Interchange stories from host stories: the attribute runs of a thread being read.
#pragma once

#include <cstdint>

class InStoryThread;
class IxAttribute;

class InStoryUtils {
public:
    // With this option an attribute replaces one of the same id already in the run.
    static constexpr int32_t kReplaceAttribute = 2;

    // Adds the attribute to the paragraph or character attribute run that covers start, split so
    // that it spans [start, end] (inclusive) at most; a new run when none covers start. Takes the
    // attribute in every case: stored in a run or deleted. 0 or 0x70019.
    [[nodiscard]] static int32_t AddAttributeToRuns(InStoryThread &thread, int32_t start, int32_t end,
                                                    IxAttribute *attribute, int32_t paragraph, int32_t options);
};

// Interchange stories from host stories: the attribute runs of a thread being read, and text
// ranges of host stories read into and written from story values (IxStory of the host kind).
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/UIDRef.h"

class InStoryThread;
class IxAttribute;
class IxAttributeArr;
class InStory;
class IxStory;
class IIxStory;
class IxUIDRef;
class InFootnote;
class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class IxLayObjInImpl;
class IxUIDRefList;
class IxBox;
class UIDRef;
class ZTKeyArr;
class IOwnedItemRuns;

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

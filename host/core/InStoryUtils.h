// Interchange stories from host stories: the attribute runs of a thread being read, and text
// ranges of host stories read into and written from story values (IxStory of the host kind).
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/UIDRef.h"

class InStoryThread;
class IxAttribute;
class InStory;
class IxStory;
class IxUIDRef;
class IxLayObjReplaceHandler;
class IHost215;

class InStoryUtils {
public:
    // With this option an attribute replaces one of the same id already in the run.
    static constexpr int32_t kReplaceAttribute = 2;

    // Adds the attribute to the paragraph or character attribute run that covers start, split so
    // that it spans [start, end] (inclusive) at most; a new run when none covers start. Takes the
    // attribute in every case: stored in a run or deleted. 0 or 0x70019.
    [[nodiscard]] static int32_t AddAttributeToRuns(InStoryThread &thread, int32_t start, int32_t end,
                                                    IxAttribute *attribute, int32_t paragraph, int32_t options);

    // Story ranges (InStoryUtilsRange.cpp).
    // The value's text inserted into the host story at the position (-1: before its end).
    [[nodiscard]] static int32_t PutStory(const InStory &value, const IxUIDRef &story, int32_t position);

    // Reading host stories into interchange threads (host/document/documents/InStoryUtilsReadRuns.cpp).
    // The range [start, start + length) of the story thread that holds start (length -1: to the
    // thread's end, which is left out) appended to the target's runs in interchange positions; the
    // target's two values become 0 and the characters appended. Options as the readers take them
    // (1 details, 2 style attributes into the attribute runs, 4 style runs); the handler maps the
    // names the attribute reader reads. 0 also without a text model; 0x70019 or a reader's error.
    [[nodiscard]] static int32_t ReadStoryRuns(const UIDRef &story, InStoryThread &target, int32_t start,
                                               int32_t length, int32_t options, IxLayObjReplaceHandler *names);
    // ReadStoryRuns into the story's thread, then the story's frames and the page items anchored
    // in it into the value's lists (replacing them). 0 and nothing read without a database.
    [[nodiscard]] static int32_t ReadStory(const UIDRef &story, InStory &target, int32_t start, int32_t length,
                                           int32_t options, IxLayObjReplaceHandler *names);
    // The characters the owned items in [from, to) of the strand take (1 for an item without its
    // owned-item interface); adjusted, the one placeholder of each inline object is left out
    // (anchored objects, footnotes, text variables and table anchors).
    static int32_t CountOwnedItemChars(const UIDRef &story, int32_t from, int32_t to, IHost215 *strand, int32_t adjust);
};

// Stories of a host document read into and written from story values (IxStory of the host kind).
// The host's text carries no attributes, so the values take and give the text of the range; the
// frames that show the host story are recorded in the value.
#pragma once

#include <cstdint>

class InStory;
class IxStory;
class IxUIDRef;

class InStoryUtils {
public:
    // The range [position, position + length) of the story (length -1: to its end) into the value,
    // which is cleared first, then the story's text frames. The two further arguments are passed
    // on to the reading; the host's text needs neither. 0x90002 when the value is not of the host
    // kind or the story has no text model.
    [[nodiscard]] static int32_t ReadStoryRange(const IxUIDRef &story, IxStory &value, int32_t position, int32_t length,
                                                int32_t flags, void *context);
    // The value's text inserted into the host story at the position (-1: before its end).
    [[nodiscard]] static int32_t PutStory(const InStory &value, const IxUIDRef &story, int32_t position);
};

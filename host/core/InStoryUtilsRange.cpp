// Text ranges of host stories read into and written from story values.
#include "host/core/InStoryUtils.h"

#include <climits>

#include "base/core/string/ZTWString.h"
#include "host/core/InTextUtils.h"
#include "host/values/text/InStory.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace in_story_utils_range {

// The value cannot take a host story: it is of another kind or has no implementation.
constexpr int32_t kNotAHostStory = 0x90002;

InStory *HostValue(IxStory &value) {
    IIxStory *impl = value.GetImpl();
    if (!impl || impl->GetLibType() != 1)
        return nullptr;
    return &static_cast<IxStoryInImpl *>(impl)->GetStory();
}

} // namespace in_story_utils_range

int32_t InStoryUtils::ReadStoryRange(const IxUIDRef &story, IxStory &value, int32_t position, int32_t length,
                                     int32_t flags, void *context) {
    using namespace in_story_utils_range;
    (void)flags;
    (void)context;
    InStory *target = HostValue(value);
    if (!target)
        return kNotAHostStory;
    if (int32_t rc = target->Clear())
        return rc;
    if (position < 0)
        position = 0;
    // A negative length runs to the end; the text reader stops there on its own.
    const int32_t count = length < 0 ? INT32_MAX - position : length;
    ZTWString text;
    int32_t rc = InTextUtils::GetStoryText(story, position, count, text);
    if (rc == 0 && text.GetLength() > 0)
        rc = target->GetThread().AppendText(text);
    if (rc != 0)
        return rc;
    IxUIDRefList frames;
    InTextUtils::GetStoryFrames(story, frames);
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i)
        rc = target->frames.Add(*frames.GetAt(i));
    return rc;
}

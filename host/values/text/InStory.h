// The interchange value of a host story: one thread of text with its runs, the text frames that
// show the story and the page items anchored in its text. Frames and anchored items are where
// the story stands, not what it holds: they stay out of the comparison and of the checksum, and
// the anchored items are not stored (the inline runs carry what they hold).
#pragma once

#include "base/core/value/ZTStruct.h"
#include "host/values/text/InStoryThread.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InStory : public ZTStruct {
public:
    InStory();
    InStory(const InStory &other);
    ~InStory() override;
    // The thread and the frame list's entries; an entry that cannot be added is left out.
    InStory &operator=(const InStory &other);

    // An empty thread, no frames and no anchored items.
    int32_t Clear() override;
    bool IsEmpty() const override;
    // 401 the thread, 403 one frame UID each (a handle without database); others skipped.
    int32_t ReadValues(ZTTagReader &reader) override;
    // 401 when the thread is not empty; one 403 per frame, not in the checksum pass.
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The threads are equal.
    bool operator==(const InStory &other) const { return thread == other.thread; }
    bool operator!=(const InStory &other) const { return !(*this == other); }

    // With bit 0 of flags the thread becomes a copy of the other's. 0.
    int32_t CopyText(const InStory &other, int32_t flags);
    InStoryThread &GetThread() { return thread; }
    const InStoryThread &GetThread() const { return thread; }

    InStoryThread thread;
    IxUIDRefList frames;
    // The page items anchored in the story's text, as the story reader found them.
    IxUIDRefList inlineItems;
};

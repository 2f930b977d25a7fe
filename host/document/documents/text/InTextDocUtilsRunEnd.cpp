#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"

#include "host/core/InLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"

void InTextDocUtils::GetRunEnd(const IxUIDRef &story, int32_t position, int32_t &end) {
    end = -1;
    // The runs are those of the frames that show the story, from its first one.
    IxUIDRef frame;
    InLayObjUtils::GetFirstChildItem(story, frame);
    if (frame.IsNull() || position < 0)
        return;
    int32_t start = 0, runEnd = 0;
    for (int32_t run = 0; GetAttributeRunRange(frame, run, start, runEnd) == 0; ++run)
        if (position >= start && position < runEnd) {
            end = runEnd;
            return;
        }
}

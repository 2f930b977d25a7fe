/*
 * Decides whether a drop held with Alt goes into the frame under the cursor, and for a text frame
 * sets the insertion point first.
 */
#include "app/ui/AltDropFrame.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

namespace alt_drop_frame {

constexpr int16_t kAltKey = 0x40;
constexpr int16_t kTextTool = 2;

} // namespace alt_drop_frame

bool AltDropFrameUnderCursor(IxUIDRef &frame) {
    using namespace alt_drop_frame;
    // Alt is tested first, so without it the frame is left untouched.
    if ((IxUtils::GetModifierKeys() & kAltKey) == 0 || !IxLayoutUtils::GetItemUnderCursor(frame))
        return false;
    if (IxLayObjUtils::IsGraphicFrame(frame))
        return true;
    if (!IxLayObjUtils::IsTextFrame(frame))
        return false;
    IxUIDRef story;
    int32_t offset = 0, end = 0, length = 0;
    // A text frame whose story can't be read still takes the drop; tool and insertion point are
    // then left alone.
    if (IxTextUtils::GetStoryOfFrame(frame, story, offset, end, length) != 0)
        return true;
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0)
        ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "without the text tool the box goes in at the story's start");
    // The insertion point goes to the text under the mouse when it lies in this frame's story.
    int32_t position = offset;
    IxUIDRef hitFrame, hitStory;
    int32_t at = -1;
    // A position counts only within its own story, so a hit in another story, or none, keeps the
    // frame's offset.
    if (IxTextUtils::GetTextAtCursor(hitFrame, hitStory, at) && hitStory == story && at >= 0)
        position = at;
    // Equal start and end give an insertion point instead of selected text.
    ZTDiscard(IxTextUtils::SetTextSelection(story, position, position), "the insertion point stays where it was");
    return true;
}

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

// Only the characters of the value's thread are inserted; its attribute runs are not applied here.
int32_t InStoryUtils::PutStory(const InStory &value, const IxUIDRef &story, int32_t position) {
    const ZTWString text = value.GetThread().GetText();
    if (text.GetLength() == 0)
        return 0;
    // A negative position means the end of the story. The whole text is read just for its length;
    // with start 0 the INT32_MAX count cannot overflow and is cut down by GetStoryText.
    if (position < 0) {
        ZTWString all;
        (void)InTextUtils::GetStoryText(story, 0, INT32_MAX, all);
        position = all.GetLength();
    }
    return InTextUtils::InsertText(story, position, text);
}

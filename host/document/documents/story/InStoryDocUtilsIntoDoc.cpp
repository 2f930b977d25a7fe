/*
 * Puts a story into a target story or, when the target is null, into the story of the frame behind
 * the given box. The resolved story goes to PutStoryRange, and it is reported in the list only
 * when characters really went in.
 */
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"

#include "base/core/object/ZTErrors.h"
#include "host/core/InTextUtils.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

int32_t InStoryDocUtils::PutStoryIntoDoc(IIxStory *source, const IxUIDRef &target, const IxBox &box, int32_t options,
                                         IxUIDRefList &made, int32_t position, int32_t furtherOptions) {
    (void)options;
    (void)furtherOptions;
    made.SetSize(0);
    IxUIDRef story = target;
    if (story.IsNull()) {
        if (const IxBoxInImpl *impl = IxBoxInImpl::Of(box)) {
            const InPageItem &item = impl->GetPageItem();
            // The placed reference wins; the item's own one serves only while nothing has been
            // placed.
            const IxUIDRef &frame = item.placedRef.IsNull() ? item.ref : item.placedRef;
            int32_t start = 0, end = 0, length = 0;
            ZTDiscard(InTextUtils::GetStoryOfFrame(frame, story, start, end, length),
                      "it always answers 0; a frame without a story leaves it null");
        }
    }
    if (story.IsNull())
        return InErr::UNKNOWN_ERROR;
    int32_t inserted = 0;
    const int32_t rc = PutStoryRange(source, story, position, nullptr, &inserted, nullptr);
    // The list was emptied at the start, so a failure or an insertion of nothing leaves it empty.
    if (rc == 0 && inserted > 0 && made.Add(story) != 0)
        return ZTErr::ALLOCERR;
    return rc;
}

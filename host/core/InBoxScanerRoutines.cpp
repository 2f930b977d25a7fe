/*
 * Fills the table of host calls through which a box scanner reaches spreads, pages, frames and
 * stories. Most entries point straight at a utility method; the rest go through small adapters
 * that empty the output list, convert the handle or drop results the scanner's call has no
 * parameter for.
 */
#include "host/core/InBoxScanerRoutines.h"

#include "host/core/InLayObjUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"

namespace in_box_scaner_routines {

int32_t Spreads(const IxUIDRef &document, IxUIDRefList &spreads) {
    // Emptied here, so entries from the caller's earlier use of the list cannot mix with the new
    // ones.
    spreads.SetSize(0);
    return InSpreadUtils::GetSpreadList(document, spreads);
}

int32_t Masters(const IxUIDRef &document, IxUIDRefList &masters) {
    masters.SetSize(0);
    return InSpreadUtils::GetMasterSpreads(document, masters);
}

int32_t InFrame(const IxUIDRef &item) {
    return InLayObjUtils::GetParentFrame(IxUIDRefToUIDRef(item), nullptr);
}

int32_t StoryOfFrame(const IxUIDRef &frame, IxUIDRef &story, int32_t &length) {
    int32_t start = 0, end = 0;
    // The text range is received only because the utility demands it; the caller gets the story
    // and the length.
    return InTextUtils::GetStoryOfFrame(frame, story, start, end, length);
}

int32_t HasStory(const IxUIDRef &item) {
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    // Any non-zero answer, a negative one too, becomes 1.
    return InTextUtils::GetStoryOfFrameEx(item, story, start, end, length) ? 1 : 0;
}

} // namespace in_box_scaner_routines

IxBoxScanerHost InBoxScanerRoutines() {
    using namespace in_box_scaner_routines;
    IxBoxScanerHost host;
    host.getSpreads = &Spreads;
    host.getMasterSpreads = &Masters;
    host.getSpreadItems = &InLayObjUtils::GetSpreadItems;
    host.getPageCount = &InSpreadUtils::GetSpreadPageCount;
    host.getPage = &InSpreadUtils::GetSpreadPage;
    host.getMasterOfPage = &InPageUtils::GetMasterOfPage;
    host.isTextFrame = &InLayObjUtils::IsTextFrame;
    host.isInline = &InLayObjUtils::IsInline;
    host.isInFrame = &InFrame;
    host.getStoryOfFrame = &StoryOfFrame;
    host.hasStory = &HasStory;
    host.getInlineItems = &InLayObjUtils::GetInlineItems;
    host.getChildItems = &InLayObjUtils::GetChildItems;
    return host;
}

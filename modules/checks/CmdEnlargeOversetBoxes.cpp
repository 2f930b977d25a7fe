/*
 * Enlarges text frames whose text does not fit, downwards and at most to the bottom of their page.
 * Do goes through the items and picks the last frame of each story, EnlargeFrame measures it and
 * the room below it, and GrowToFit searches for the height through the OversetFrameSizer
 * interface. The search therefore needs nothing of the host and sees only a height setter and a
 * yes or no answer.
 */
#include "modules/checks/CmdEnlargeOversetBoxes.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"

#include <algorithm>
#include <vector>

namespace cmd_enlarge_overset_boxes {

int32_t Overset(const IxUIDRef &frame) {
    return IxTextUtils::GetOverflowState(frame, nullptr) ? 1 : 0;
}

// A host frame of fixed width whose height is set.
class HostSizer : public OversetFrameSizer {
public:
    // The width is fixed at construction and written back with every height, so the search cannot
    // change it.
    HostSizer(const IxUIDRef &frame, double width) : m_frame(frame), m_width(width) {}
    int32_t SetHeight(double height) override { return IxLayObjUtils::SetSize(m_frame, m_width, height); }
    int32_t IsOverset() override { return Overset(m_frame); }

private:
    IxUIDRef m_frame;
    double m_width;
};

} // namespace cmd_enlarge_overset_boxes

using namespace cmd_enlarge_overset_boxes;

CmdEnlargeOversetBoxes::CmdEnlargeOversetBoxes() : IxCommand(GetTextById(kName), kKind) {}

int32_t CmdEnlargeOversetBoxes::Do() {
    std::vector<IxUIDRef> handled;
    int32_t anyChanged = 0;
    for (int32_t i = 0; i < m_items.GetCount(); ++i) {
        const IxUIDRef &item = *m_items.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, length))
            return rc;
        // Items threaded together share one story and the same last frame; without this test that
        // frame would be handled once per item.
        if (std::find(handled.begin(), handled.end(), story) != handled.end())
            continue;
        IxUIDRef last;
        IxTextUtils::GetLastFrame(last, item);
        int32_t changed = 0;
        // An error in one frame is shown and the loop goes on with the next item. The story is
        // marked as handled all the same, so its other frames do not raise the alert again.
        const int32_t rc = EnlargeFrame(last.IsNull() ? item : last, m_tolerance, changed);
        // A frame on the pasteboard has no page to grow towards.
        if (rc != 0 && rc != ZTErr::ERROR_PAGE_NOT_FOUND)
            IxErrorAlert(rc);
        anyChanged |= changed;
        handled.push_back(story);
    }
    if (anyChanged) {
        if (!GetTarget().IsNull())
            IxDocUtils::RefreshDocument(GetTarget());
        else
            ZTDiscard(IxDocUtils::RefreshDocumentOfItems(m_items), "the frames are enlarged whatever the refresh says");
    }
    return 0;
}

int32_t CmdEnlargeOversetBoxes::EnlargeFrame(const IxUIDRef &frame, double tolerance, int32_t &changed) {
    changed = 0;
    // Rotated frames are left alone: the upright bounds used below would not give their true width
    // and height.
    if (frame.IsNull() || !IxLayObjUtils::IsTextFrame(frame) || tolerance <= 0.0 ||
        IxLayObjUtils::GetRotation(frame) != 0.0 || !Overset(frame))
        return 0;
    ZTRealRect bounds;
    if (const int32_t rc = IxLayObjUtils::GetPasteboardBounds(frame, bounds))
        return rc;
    IxLayObjInfo info;
    if (const int32_t rc = IxPageUtils::GetItemPageInfo(frame, 0, info, 0))
        return rc;
    if (info.GetPage().IsNull())
        return ZTErr::ERROR_PAGE_NOT_FOUND;
    ZTRealRect page;
    if (const int32_t rc = IxUIDRefUtils::GetBounds(info.GetPage(), page))
        return rc;
    HostSizer sizer(frame, bounds.right - bounds.left);
    // Height and room are both measured from the frame's top. With the top at 100, the bottom at
    // 200 and the page ending at 842, the height is 100 and the room 742.
    return GrowToFit(sizer, bounds.bottom - bounds.top, page.bottom - bounds.top, tolerance, changed);
}

int32_t CmdEnlargeOversetBoxes::GrowToFit(OversetFrameSizer &frame, double height, double room, double tolerance,
                                          int32_t &changed) {
    changed = 0;
    if (tolerance <= 0.0)
        return 0;
    int32_t overset = frame.IsOverset();
    if (!overset)
        return 0;
    double lo = height, s = height;
    // Doubles the height until the text fits or the room is used up. Afterwards lo is the largest
    // height known to be too small and s the last one tried.
    while (overset && room > s) {
        s = std::min(2.0 * s, room);
        if (const int32_t rc = frame.SetHeight(s))
            return rc;
        changed = 1;
        overset = frame.IsOverset();
        if (overset)
            lo = s;
    }
    if (overset) {
        // Not even the room down to the page's bottom holds it (or the frame already reaches
        // below it): the frame ends at the bottom.
        changed = 1;
        return frame.SetHeight(room);
    }
    // Halves the gap between lo, too small, and s, which fits. From height 100 with text needing
    // 230, doubling gives 200 and 400; with tolerance 10 the probes 300, 250, 225, 237.5 and
    // 231.25 follow, and the search stops with 231.25 over 225.
    while (tolerance < s - lo) {
        const double m = (s + lo) / 2.0;
        if (const int32_t rc = frame.SetHeight(m))
            return rc;
        overset = frame.IsOverset();
        if (overset)
            lo = m;
        else
            s = m;
    }
    // If the last probe fitted, the frame already has height s. Otherwise it still has the too
    // small height lo and is set back to s.
    if (!overset)
        return 0;
    return frame.SetHeight(s);
}

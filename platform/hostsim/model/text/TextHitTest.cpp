/*
 * Converts between pasteboard points and text indexes by walking the composed lines of a story. A
 * point is taken through the inverse of the frame's matrix and then of the line's matrix; an index
 * goes through the same two matrices forwards. The hit utility rounds the fractional index to the
 * nearest position between characters. Lines are fetched on each call and nothing is kept between
 * calls.
 */
#include "platform/hostsim/model/text/TextHitTest.h"

#include <cmath>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace {

// How far along the line the x coordinate (in the line's own coordinates) lies, as a text index.
double IndexAlong(const ComposedLineData &line, double x) {
    // The answer for a line without runs.
    double at = line.start;
    for (const ComposedRunData &run : line.runs) {
        // A point left of the line, or in a gap between two runs, counts as the start of the run
        // that follows.
        if (x < run.left)
            return run.start;
        double left = run.left;
        for (size_t i = 0; i < run.widths.size(); ++i) {
            const double w = run.widths[i];
            // For a run with start 10, left 100 and widths 5 and 8, x = 109 lies past the first
            // character (105) and halfway across the second: 10 + 1 + 4 / 8 = 11.5. The test on w
            // keeps the division away from a zero width.
            if (x < left + w)
                return run.start + static_cast<double>(i) + (w > 0 ? (x - left) / w : 0.0);
            left += w;
        }
        // The point is past this run, so the position after it stands unless a later run claims
        // the point.
        at = run.start + run.count;
    }
    return at;
}

// The frame's content (0x263) marks itself as one whose text can be hit.
class TextHitTarget final : public CPMUnknown<IHitContentStory> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetContentStory() const override {
        const auto *boss = static_cast<const HostObject *>(GetBoss());
        return HostText::StoryOfFrame(boss->GetDataBase(), boss->GetUID());
    }
};

class TextHitUtility final : public CPMUnknown<ITextHitRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 FindTextAt(const UIDRef &content, const PMPoint &point, UIDRef &story, RangeData &range) const override {
        // Both results are reset before any check, so a miss leaves a null story and an empty
        // range and not the caller's old values.
        story = UIDRef(nullptr, kInvalidUID);
        range = RangeData(0, 0);
        IDataBase *db = content.GetDataBase();
        if (!db || !db->IsValidUID(content.GetUID()))
            return 0;
        const double index = TextHitTest::IndexAt(db, content.GetUID(), point, false);
        if (index < 0)
            return 0;
        // Rounds to the nearer side of the character: 7.3 gives 7 and 7.6 gives 8. The cast
        // truncates, which is right because negative indexes have already returned.
        const int32_t at = static_cast<int32_t>(index + 0.5);
        story = UIDRef(db, HostText::StoryOfFrame(db, content.GetUID()));
        range = RangeData(at, at);
        return 1;
    }
};

} // namespace

double TextHitTest::IndexAt(IDataBase *db, UID content, const PMPoint &pasteboardPoint, bool cells) {
    const UID frame = HostLayout::GetParent(db, content);
    const UID story = HostText::StoryOfFrame(db, content);
    Geometry *g = frame != kInvalidUID ? ImplAt<Geometry>(db, frame, IItemBoundsSpace::kDefaultIID) : nullptr;
    if (story == kInvalidUID || !g)
        return -1;
    // The frame's matrix is the same for all lines and is inverted once; each line adds its own
    // inside the loop.
    const PMMatrix toInner = g->GetInnerToPasteboardMatrix().Inverse();
    for (const ComposedLineData &line : HostText::GetLines(db, story)) {
        if (line.frame != frame || (line.parcel != 0) != cells)
            continue;
        // Transform changes x and y in place, so each line has to start again from the pasteboard
        // point.
        double x = pasteboardPoint.X(), y = pasteboardPoint.Y();
        toInner.Transform(x, y);
        line.toFrame.Inverse().Transform(x, y);
        // A line covers the band from its height above the baseline down to the baseline, both
        // ends included: baseline 100 and height 12 take 88 to 100. The check for runs must come
        // before front() and back() below.
        if (y < line.baseline - line.height || y > line.baseline || line.runs.empty())
            continue;
        const ComposedRunData &first = line.runs.front();
        const ComposedRunData &last = line.runs.back();
        double right = last.left;
        for (double w : last.widths)
            right += w;
        // A table cell's line reaches only across its cell.
        if (cells && (x < first.left || x > right))
            continue;
        // The first matching line wins. Column lines are not bounded sideways, so a point beside
        // one gives the start or the end of that line.
        return IndexAlong(line, x);
    }
    return -1;
}

bool TextHitTest::PointAt(IDataBase *db, UID frame, int32_t index, PMPoint &pasteboardPoint) {
    const UID story = HostText::StoryOfFrame(db, frame);
    Geometry *g = story != kInvalidUID ? ImplAt<Geometry>(db, frame, IItemBoundsSpace::kDefaultIID) : nullptr;
    if (!g || index < 0)
        return false;
    for (const ComposedLineData &line : HostText::GetLines(db, story)) {
        // The end index is accepted too, so an index where one line ends and the next begins is
        // shown at the end of whichever comes first in the list.
        if (line.frame != frame || line.parcel != 0 || line.runs.empty() || index < line.start ||
            index > line.start + line.count)
            continue;
        double x = line.runs.front().left;
        for (const ComposedRunData &run : line.runs) {
            // A run that starts after the index is not entered, which leaves x at the end of the
            // run before it.
            if (index < run.start)
                break;
            x = run.left;
            // Adds the widths of the characters before the index: with start 10, left 100 and
            // widths 5 and 8, index 11 gives 105 and index 12 gives 113.
            for (int32_t i = 0; i < static_cast<int32_t>(run.widths.size()) && run.start + i < index; ++i)
                x += run.widths[static_cast<size_t>(i)];
        }
        // Half the height above the baseline lies within the band IndexAt accepts: baseline 100
        // and height 12 give 94.
        double y = line.baseline - line.height / 2;
        line.toFrame.Transform(x, y);
        g->GetInnerToPasteboardMatrix().Transform(x, y);
        pasteboardPoint = PMPoint(x, y);
        return true;
    }
    return false;
}

void RegisterTextHitImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<TextHitTarget, IHitContentStory>(hostid::kImpl_7F2702, "TextHitTarget"), 0);
    table.Add(MakeFactoryRecord<TextHitUtility, ITextHitRoutines>(hostid::kImpl_7F2703, "TextHitUtility"), 0);
}

} // namespace hostsim

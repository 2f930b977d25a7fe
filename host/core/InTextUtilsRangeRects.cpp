// Where a text range stands: its rectangles per column on the pasteboard and the page items that
// show them.
#include <algorithm>

#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/ZTRealRectArr.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/TextTypes.h"

namespace in_text_utils_range_rects {

constexpr ClassID kColumnClass = hostid::kClass_7F0721;
constexpr ClassID kLinesStrand = hostid::kClass_228;
constexpr ClassID kFrameClass = hostid::kClass_6201;
// Limits the climb in GetColumnOwner to the parent, the grandparent and the level above that.
constexpr int32_t kOwnerLevels = 3;

UID ParentOf(IDataBase *db, UID uid) {
    HostInterfacePtr<IPageItemTree> hierarchy(QueryInterfaceIntoPtr(db, uid, IPageItemTree::kDefaultIID));
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

// The rectangle of one column being grown box by box.
struct Open {
    // Parcel 0 goes with empty being true: no column has been entered yet, and the caller closes
    // only rectangles that are not empty.
    uint32_t parcel = 0;
    bool empty = true;
    ZTRealRect rect;

    // The first box replaces the default rectangle, later ones widen it on each side as needed.
    // Without the empty flag the default corner would be drawn into the result.
    void Grow(double left, double top, double width, double height) {
        if (empty) {
            rect = ZTRealRect(left, top, left + width, top + height);
            empty = false;
            return;
        }
        rect.top = std::min(rect.top, top);
        rect.left = std::min(rect.left, left);
        rect.bottom = std::max(rect.bottom, top + height);
        rect.right = std::max(rect.right, left + width);
    }
};

// Appends the rectangle and the page item of the column the parcel names.
int32_t Close(IDataBase *db, IStoryFrameRoster &frames, const Open &open, ZTRealRectArr &rects, IxUIDRefList &items) {
    // The owner stays null when the parcel has no column in the frame list or the column has no
    // owner. It is appended all the same, so that rects and items keep matching by index.
    IxUIDRef owner;
    const int32_t index = frames.GetFrameIndex(open.parcel);
    HostInterfacePtr<IStoryColumnEntry> column(index >= 0 ? frames.QueryNthFrame(index) : nullptr);
    if (column) {
        const int32_t rc = InTextUtils::GetColumnOwner(UIDRefToIxUIDRef(UIDRef(db, GetUID(column.Get()))), owner);
        if (rc != 0)
            return rc;
    }
    int32_t rc = rects.Add(open.rect);
    if (rc == 0)
        rc = items.Add(owner);
    return rc;
}

} // namespace in_text_utils_range_rects

// Finding no owner is not an error: the result is 0 and item stays cleared, so callers have to
// look at item itself.
int32_t InTextUtils::GetColumnOwner(const IxUIDRef &column, IxUIDRef &item) {
    using namespace in_text_utils_range_rects;
    item.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(column);
    IDataBase *db = ref.GetDataBase();
    if (!db || ref.GetUID() == kInvalidUID)
        return 0;
    // A column that offers IColumnPathOwner names its page item directly, and the climb through
    // the parents is left out, even if the UID it names is invalid.
    HostInterfacePtr<IColumnPathOwner> path(QueryInterfaceIntoPtr(db, ref.GetUID(), IColumnPathOwner::kDefaultIID));
    UID owner = kInvalidUID;
    if (path)
        owner = path->GetPathItemUID();
    else if (db->GetClass(ref.GetUID()) == kColumnClass) {
        // A column sits in its frame's text content, text on a path one level further down.
        UID at = ParentOf(db, ref.GetUID());
        // The climb stops at the first ancestor of the frame class, at the top of the hierarchy or
        // after kOwnerLevels steps. In the last two cases owner stays invalid.
        for (int32_t level = 0; at != kInvalidUID && level < kOwnerLevels; ++level, at = ParentOf(db, at))
            if (db->GetClass(at) == kFrameClass) {
                owner = at;
                break;
            }
    }
    if (owner != kInvalidUID)
        item = UIDRefToIxUIDRef(UIDRef(db, owner));
    return 0;
}

// Both first and last belong to the range, unlike the start and count of GetTextLineRects: first
// 10 and last 10 mean one character. The result is one rectangle per column in the order of the
// lines, with its page item at the same index in items. Most early exits return 0 with both lists
// empty, so an empty result does not tell why there is nothing.
int32_t InTextUtils::GetRangeFrameRects(const IxUIDRef &story, int32_t first, int32_t last, ZTRealRectArr &rects,
                                        IxUIDRefList &items) {
    using namespace in_text_utils_range_rects;
    rects.SetSize(0);
    items.SetSize(0);
    if (last < first)
        return 0;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IStoryTextStore> model(db ? InstantiateInterface(ref, IStoryTextStore::kDefaultIID) : nullptr);
    if (!model)
        return 0;
    int32_t threadStart = 0, threadLength = 0;
    model->GetThreadRange(first, threadStart, threadLength);
    // The whole range must lie in the thread that holds first. For a thread starting at 100 with a
    // length of 50, the highest last allowed is 149.
    if (threadLength <= 0 || first < threadStart || last >= threadStart + threadLength)
        return 0;

    HostInterfacePtr<IPMUnknown> list(model->QueryFrameList());
    HostInterfacePtr<IStoryFrameRoster> frames(QueryHostInterface(list.Get(), IStoryFrameRoster::kDefaultIID));
    if (!frames || frames->GetFrameCount() <= 0)
        return 0;
    HostInterfacePtr<IStoryRecomposer> composer(QueryHostInterface(list.Get(), IStoryRecomposer::kDefaultIID));
    if (composer)
        composer->Recompose();
    // Lines of a column that is still to be composed say nothing about where the range stands.
    const int32_t damaged = frames->GetFirstDamagedFrameIndex();
    // An index below the frame count names a damaged column. The range is given up if that column
    // starts at or before first; damage that begins further on does not stop the walk.
    if (damaged < frames->GetFrameCount()) {
        HostInterfacePtr<IStoryColumnEntry> column(frames->QueryNthFrame(damaged));
        if (!column || column->GetTextStart() <= first)
            return 0;
    }

    HostInterfacePtr<ILineIteratorSource> source(model->QueryStrand(kLinesStrand, ILineIteratorSource::kDefaultIID));
    HostInterfacePtr<IComposedLineWalker> lines(source ? source->QueryLineIterator(0) : nullptr);
    if (!lines)
        return 0;
    Open open;
    // The walk starts at the line holding first, which may begin before it, and the lines arrive
    // in text order, so one open rectangle at a time is enough.
    for (HostInterfacePtr<IWaxLine> line(lines->QueryLineContaining(first, 0)); line;
         line.Reset(lines->QueryNextLine())) {
        ParcelKey key;
        line->GetParcelKey(key);
        if (line->IsSkipped() || !key.IsValid())
            continue;
        if (line->GetTextStart(0) > last)
            break;
        // A change of column closes the rectangle grown so far and starts a new one. Lines of the
        // same column keep growing the same rectangle.
        if (key.GetColumn() != open.parcel) {
            if (!open.empty) {
                const int32_t rc = Close(db, *frames.Get(), open, rects, items);
                if (rc != 0)
                    return rc;
            }
            open = Open();
            open.parcel = key.GetColumn();
        }
        const double height = line->GetHeight();
        const int32_t runs = line->CountRuns();
        for (int32_t i = 0; i < runs; ++i) {
            HostInterfacePtr<IWaxRun> run(line->QueryRun(i));
            if (!run)
                continue;
            const int32_t start = run->GetTextStart();
            if (start > last)
                break;
            const int32_t count = run->CountChars();
            // The line holding first may begin with runs wholly before the range.
            if (start + count <= first)
                continue;
            HostInterfacePtr<IGlyphRunMetrics> glyphs(QueryHostInterface(run.Get(), IGlyphRunMetrics::kDefaultIID));
            // Without glyph metrics neither loop runs and the whole run is boxed, even if the
            // range covers only part of it.
            double x = line->GetXOrigin();
            double width = run->GetWidth();
            // Glyphs before first move the left edge and shorten the box. For a run of 8 from 10
            // and a range 12 to 14, these are glyphs 0 and 1.
            for (int32_t j = 0; glyphs && j < first - start; ++j) {
                x += glyphs->GetGlyphWidth(j);
                width -= glyphs->GetGlyphWidth(j);
            }
            // Glyphs after last only shorten the box. In the same example the loop starts at 14 +
            // 1 - 10 = 5 and removes 5 to 7, leaving glyphs 2 to 4 for characters 12 to 14.
            for (int32_t j = std::max(last + 1 - start, 0); glyphs && j < count; ++j)
                width -= glyphs->GetGlyphWidth(j);
            PMMatrix matrix;
            run->GetTransform(matrix);
            // The top is a line height above the run's origin, and the matrix then carries this
            // corner to where the run stands.
            double y = -height;
            matrix.Transform(x, y);
            open.Grow(x, y, width, height);
        }
    }
    // The loop closes a column only when the next one begins, so the last one is closed here. If
    // no run fell into the range, both lists stay empty.
    return open.empty ? 0 : Close(db, *frames.Get(), open, rects, items);
}

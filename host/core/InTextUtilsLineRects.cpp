// The rectangles of a text range line by line, each with the frame that holds its line.
#include <algorithm>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMMatrix.h"

namespace in_text_utils_line_rects {

// An item without a hierarchy gives kInvalidUID, the same answer as an item whose parent is
// invalid.
UID ParentOfUID(IDataBase *db, UID uid) {
    HostInterfacePtr<IPageItemTree> hierarchy(QueryInterfaceIntoPtr(db, uid, IPageItemTree::kDefaultIID));
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

} // namespace in_text_utils_line_rects

// The range runs from start up to but not including start + count, and a count of 0 stands for a
// caret. A missing story, composer or line walker gives 0 with no lines; a non-zero result comes
// only from the coordinate conversion and leaves the lines gathered before it in the list.
int32_t InTextUtils::GetTextLineRects(const IxUIDRef &story, int32_t start, int32_t count,
                                      std::vector<IxTextLineRect> &lines) {
    using namespace in_text_utils_line_rects;
    lines.clear();
    const int32_t end = start + count;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IStoryTextStore> model(db ? InstantiateInterface(ref, IStoryTextStore::kDefaultIID) : nullptr);
    if (!model)
        return 0;
    HostInterfacePtr<IPMUnknown> frames(model->QueryFrameList());
    HostInterfacePtr<IStoryRecomposer> composer(QueryHostInterface(frames.Get(), IStoryRecomposer::kDefaultIID));
    if (!composer)
        return 0;
    // The walker reads composed lines, so the story is recomposed before the walker is made.
    composer->Recompose();
    HostInterfacePtr<ILineIteratorSource> source(
        model->QueryStrand(hostid::kClass_228, ILineIteratorSource::kDefaultIID));
    HostInterfacePtr<IComposedLineWalker> walker(source ? source->QueryLineIterator(0) : nullptr);
    if (!walker)
        return 0;
    // As for the bounds of a range: what begins at the end of a non-empty range holds none of it.
    auto beyond = [&](int32_t position) { return end < position || (count > 0 && end == position); };
    for (HostInterfacePtr<IWaxLine> line(walker->QueryLineContaining(start, 0)); line;
         line.Reset(walker->QueryNextLine())) {
        ParcelKey key;
        line->GetParcelKey(key);
        // Skipped lines and lines without a valid parcel are passed over before the end test, so
        // they cannot end the walk.
        if (line->IsSkipped() || !key.IsValid())
            continue;
        // With start 10 and count 5, a line beginning at 15 ends the walk. With count 0 a line
        // beginning at 10 is still taken and one at 11 ends it.
        if (beyond(line->GetTextStart(0)))
            break;
        const double x = line->GetXOrigin();
        const double h = line->GetHeight();
        bool found = false;
        ZTRealRect rect;
        for (int32_t i = 0; i < line->CountRuns(); ++i) {
            HostInterfacePtr<IWaxRun> run(line->QueryRun(i));
            if (!run)
                continue;
            const int32_t rs = run->GetTextStart();
            if (beyond(rs))
                break;
            const int32_t n = run->CountChars();
            // Only a non-empty range drops runs that end before it. For a caret such a run stays
            // and is trimmed to its far edge by the loop below.
            if (count > 0 && rs + n <= start)
                continue;
            HostInterfacePtr<IGlyphRunMetrics> glyphs(QueryHostInterface(run.Get(), IGlyphRunMetrics::kDefaultIID));
            if (!glyphs)
                continue;
            double w = run->GetWidth();
            double runX = x;
            // Characters before the range take their advances off the width and push the left edge
            // right. For a run of 10 from 20 and a range 23 to 27, these are glyphs 0 to 2.
            for (int32_t j = 0; rs < start && j < std::min(start - rs, n); ++j) {
                w -= glyphs->GetGlyphWidth(j);
                runX += glyphs->GetGlyphWidth(j);
            }
            // Characters from end onwards only shorten the width. In the same example glyphs 7 to
            // 9 go, which leaves 3 to 6.
            for (int32_t j = end - rs; rs < end && end < rs + n && j < n; ++j)
                w -= glyphs->GetGlyphWidth(j);
            PMMatrix matrix;
            run->GetTransform(matrix);
            // The box starts a line height above the run's origin. Only this corner passes through
            // the run's matrix; width and height are added afterwards as they are.
            double X = runX, Y = -h;
            matrix.Transform(X, Y);
            const ZTRealRect part(X, Y, X + w, Y + h);
            // The first box is copied, so that the default rectangle does not enter the union.
            if (!found)
                rect = part;
            else
                rect.Union(part);
            found = true;
        }
        if (!found)
            continue;
        // The line's column belongs to the frame's text content, which belongs to the frame.
        const UID frame = ParentOfUID(db, ParentOfUID(db, key.GetColumn()));
        IxTextLineRect out;
        out.frame = UIDRefToIxUIDRef(UIDRef(db, frame));
        out.rect = rect;
        // The rectangle is converted in place from the pasteboard to the frame's inner
        // coordinates, so out.frame has to be set first.
        if (const int32_t rc = InLayoutUtils::PasteboardRectToInner(out.rect, out.frame); rc != 0)
            return rc;
        lines.push_back(out);
    }
    return 0;
}

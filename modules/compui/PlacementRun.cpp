/*
 * Places elements one below another down the pages of a document, with every document access going
 * through the steps interface. PlaceElementsByLayout drives the run: an element goes either to
 * PlaceElementFree, which moves its stored components, or through PositionElementLayout, the
 * raster mapping and FitElementText. They share a Position, whose page and offset below the live
 * area's top say where the next element goes. EnsureNextPage only secures a following page or sets
 * cancelled; the caller then moves the Position on. A cancel can come with result 0, so both the
 * code and the flag have to be checked after such a call.
 */
#include "modules/compui/PlacementRun.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "modules/compui/Rkp2KomMap.h"

#include <algorithm>

namespace elementlayoutrun {

// After a laid-out element the start is read afresh from placed, while a free element leaves the
// Position advanced itself and is not added to placed.
int32_t PlaceElementsByLayout(ElementLayoutRunSteps &steps, ZTKeyArr &placed, const ZTKeyArr &toPlace,
                              int32_t forceLayout) {
    if (!steps.HasDocument())
        return 0;
    Position at;
    int32_t rc = GetPlacementStart(steps, placed, at);
    for (int32_t i = 0; rc == 0 && !at.cancelled && i < toPlace.GetCount(); ++i) {
        const int32_t element = toPlace.GetAt(i);
        int32_t found = 0, freeLayout = 0, layout = 0;
        rc = steps.GetElement(element, found, freeLayout, layout);
        // An unknown element is skipped, but an error ends the loop through its condition and is
        // shown after it.
        if (rc != 0 || !found)
            continue;
        if (freeLayout && !forceLayout) {
            // The free element's own arrangement starts where its layout would have started.
            if (at.offset > 0 && layout != 0) {
                int32_t exists = 0;
                double layoutOffset = 0.0;
                rc = steps.GetLayoutOffset(layout, exists, layoutOffset);
                if (rc == 0 && exists)
                    at.offset -= layoutOffset;
            }
            if (rc == 0)
                rc = PlaceElementFree(steps, element, at);
            continue;
        }
        // Kept apart from rc, which the mapping and fitting overwrite, so that a positioning error
        // can still be shown or returned.
        const int32_t positioned = PositionElementLayout(steps, element, layout, at);
        Rkp2KomMapArr matches;
        ZTObjArr order;
        // What the positioning laid out is mapped and fitted whatever it answered.
        if (!at.cancelled)
            rc = steps.MapComponentsToRaster(element, layout, matches, order);
        if (rc == 0 && !at.cancelled)
            rc = FitElementText(steps, layout, matches, order, at);
        // The element at which the run was cancelled is not added to placed, and an error from
        // fitting goes before one from positioning.
        if (at.cancelled) {
            rc = rc != 0 ? rc : positioned;
            break;
        }
        // One element's failure is told and the run goes on below what was placed so far.
        if (const int32_t failed = positioned != 0 ? positioned : rc; failed != 0 && failed != ZTErr::CMDCANC)
            steps.ShowError(failed);
        // The add's result replaces the element's own error, so a failed element counts as placed
        // and its error does not reach the caller.
        rc = placed.Add(element);
        if (rc == 0)
            rc = GetPlacementStart(steps, placed, at);
    }
    // A cancel has said why with its own alert.
    if (rc != 0 && rc != ZTErr::CMDCANC)
        steps.ShowError(rc);
    return rc;
}

// Searches placed from its end, and the first element that reports a page decides; without one the
// run starts at the top of page 1. With the live area's top at 50, a lowest item ending at 180
// gives offset 130, and one ending at 40 gives 0, so the offset is never negative.
int32_t GetPlacementStart(ElementLayoutRunSteps &steps, const ZTKeyArr &placed, Position &at) {
    int32_t page = 0;
    double bottom = 0.0;
    // The start never fails: an element whose placement cannot be read leaves the run where the
    // others put it.
    for (int32_t i = placed.GetCount() - 1; i >= 0 && page == 0; --i) {
        if (steps.GetLowestPlacedItem(placed.GetAt(i), page, bottom) != 0) {
            // Page 0 keeps the search going, so whatever the failed call wrote must not stay.
            page = 0;
            bottom = 0.0;
        }
    }
    if (page <= 0) {
        page = 1;
        bottom = 0.0;
    }
    ZTRealRect live;
    if (steps.GetLiveArea(page, live) != 0)
        live = ZTRealRect();
    at.page = page;
    at.offset = live.top < bottom ? bottom - live.top : 0.0;
    return 0;
}

// Below 0 for every offset inside the page: a frame that is cut at the live area's bottom and
// continued on the next page does not count in the fit test.
double ExtentLimit(const ZTRealRect &live, double offset) {
    // With the live area's bottom at 800, offset 200 gives -600.
    return offset - live.bottom;
}

// Takes at most two passes, since offset 0 is accepted at once. With a live area from 50 to 800,
// offset 500 and height 300 the layout would end at 850, so it goes to the top of the next page.
int32_t PositionElementLayout(ElementLayoutRunSteps &steps, int32_t element, int32_t layout, Position &at) {
    if (!steps.HasRasterModule())
        return 0;
    ZTRealPoint point;
    for (;;) {
        ZTRealRect live, extent;
        int32_t rc = steps.GetLiveArea(at.page, live);
        if (rc == 0)
            rc = steps.GetLayoutExtent(layout, ExtentLimit(live, at.offset), extent);
        if (rc != 0)
            return rc;
        // The extent is asked for again in each pass because its limit depends on the page and the
        // offset.
        const double height = extent.bottom - extent.top;
        // At the top of a page a layout stays even when it is taller than the live area.
        if (at.offset == 0.0 || live.top + at.offset + height <= live.bottom) {
            point = ZTRealPoint(live.left, live.top + at.offset);
            break;
        }
        rc = EnsureNextPage(steps, at);
        if (rc != 0 || at.cancelled)
            return rc;
        ++at.page;
        at.offset = 0.0;
    }
    return ApplyElementLayoutAt(steps, element, layout, at.page, point);
}

int32_t ApplyElementLayoutAt(ElementLayoutRunSteps &steps, int32_t element, int32_t layout, int32_t page,
                             const ZTRealPoint &point) {
    if (!steps.HasDocument())
        return 0;
    ZTRealRect bounds;
    if (const int32_t rc = steps.GetPageBounds(page, bounds); rc != 0)
        return rc;
    // The point counts from the page's corner, the command from the pasteboard: with the page's
    // left edge at 600, 40 becomes 640.
    const ZTRealPoint onPasteboard = point + ZTRealPoint(bounds.left, bounds.top);
    return steps.RunApplyElementLayout(element, layout, onPasteboard.IsZero() ? 0 : 1, onPasteboard);
}

// Leaves at.page alone, so the caller has to advance it. Page 3 of 4 needs nothing, page 4 of 4
// appends. An error can come back without cancelled when the append failed but still reported a
// page.
int32_t EnsureNextPage(ElementLayoutRunSteps &steps, Position &at) {
    int32_t ok = 0, rc = 0;
    if (steps.HasDocument()) {
        int32_t count = 0;
        rc = steps.GetPageCount(count);
        if (rc == 0 && count >= at.page + 1) {
            ok = 1;
        } else if (rc == 0) {
            int32_t present = 0;
            rc = steps.AppendPages(present, ok);
            if (!present)
                ok = 0;
        }
    }
    if (!ok) {
        steps.ShowNoPagesAlert();
        at.cancelled = 1;
    }
    return rc;
}

komData MovedComponent(const komData &kept, double dx, double dy, int16_t pageInElement) {
    komData row = kept;
    row.kompoxi = kept.kompoxi + DoubleToFixed(dx);
    row.kompoyi = kept.kompoyi + DoubleToFixed(dy);
    row.komsnrs = pageInElement;
    return row;
}

namespace {

// Each kept row moved from where it was, never from an earlier move.
int32_t MoveComponents(ElementLayoutRunSteps &steps, const std::vector<komData> &kept, double dx, double dy,
                       int32_t firstDocumentPage, int32_t page, int32_t first) {
    // Needs the element's first page as already extended to this page. With firstDocumentPage 1
    // and first 2, page 2 gives 0 and page 3 gives 1.
    const auto pageInElement = static_cast<int16_t>(firstDocumentPage + page - 1 - first);
    for (const komData &row : kept) {
        if (const int32_t rc = steps.SetComponent(MovedComponent(row, dx, dy, pageInElement)); rc != 0)
            return rc;
    }
    return 0;
}

// The range only widens: pages 2 to 3 with page 5 become 2 to 5, and the caller's first and last
// follow.
int32_t ExtendElementPages(ElementLayoutRunSteps &steps, int32_t element, int32_t page, int32_t &first, int32_t &last) {
    first = std::min(first, page);
    last = std::max(last, page);
    return steps.SetElementPages(element, first, last);
}

} // namespace

// Shifts the components so that their common top left corner lands at the live area's left edge
// and the current offset, places them and measures the result. If that ends below the live area,
// it is repeated once at the top of the next page, where an element that is still too tall stays.
int32_t PlaceElementFree(ElementLayoutRunSteps &steps, int32_t element, Position &at) {
    if (!steps.HasDocument() || !steps.HasComponentsModule())
        return 0;
    ZTRealRect live, own, placed;
    int32_t firstDocumentPage = 1, found = 0, first = 0, last = 0;
    int32_t rc = steps.GetLiveArea(at.page, live);
    if (rc == 0)
        rc = steps.GetFirstDocumentPage(firstDocumentPage);
    if (rc == 0)
        rc = steps.GetElementPages(element, found, first, last);
    if (rc != 0 || !found)
        return rc;
    std::vector<komData> all, kept;
    rc = ExtendElementPages(steps, element, at.page, first, last);
    if (rc == 0)
        rc = steps.GetComponentsBounds(element, own);
    if (rc == 0)
        rc = steps.LoadComponents(element, all);
    // Copy texts go with their boxes.
    for (const komData &row : all) {
        // Rows of type 0, and rows of type 1 with komlf1i 0, are not moved here.
        if (row.komtyps != 0 && !(row.komtyps == 1 && row.komlf1i == 0))
            kept.push_back(row);
    }
    if (rc == 0)
        rc = MoveComponents(steps, kept, live.left - own.left, live.top + at.offset - own.top, firstDocumentPage,
                            at.page, first);
    int32_t shown = 0;
    if (rc == 0)
        rc = steps.PlaceElement(element);
    if (rc == 0)
        rc = steps.GetPlacedItemsBounds(at.page, element, placed, shown);
    if (rc == 0 && shown && placed.bottom > live.bottom) {
        // The overflow shows only after placing, so the first placement is taken off before the
        // second. The kept rows still hold the old coordinates, so the second shift is again
        // measured from own.
        rc = steps.RemoveComponents(element);
        if (rc == 0)
            rc = EnsureNextPage(steps, at);
        if (rc != 0 || at.cancelled)
            return rc;
        ++at.page;
        at.offset = 0.0;
        rc = steps.GetLiveArea(at.page, live);
        if (rc == 0)
            rc = ExtendElementPages(steps, element, at.page, first, last);
        if (rc == 0)
            rc = MoveComponents(steps, kept, live.left - own.left, live.top - own.top, firstDocumentPage, at.page,
                                first);
        if (rc == 0)
            rc = steps.PlaceElement(element);
        if (rc == 0)
            rc = steps.GetPlacedItemsBounds(at.page, element, placed, shown);
    }
    // Nothing placed would otherwise send the next element above the live area.
    if (rc == 0 && shown)
        at.offset = placed.bottom - live.top;
    return rc;
}

int32_t FitElementText(ElementLayoutRunSteps &steps, int32_t layout, Rkp2KomMapArr &matches, const ZTObjArr &order,
                       Position &at) {
    if (!steps.HasDocument())
        return 0;
    // Every pass cuts at the live area of the page the element started on.
    ZTRealRect live;
    if (const int32_t rc = steps.GetLiveArea(at.page, live); rc != 0)
        return rc;
    for (;;) {
        int32_t rc = steps.FitTextFrames(at.page, live.bottom, matches, order);
        if (rc != 0)
            return rc;
        // One overset match that is not fitted is enough for another page. The loop has no page
        // limit of its own: it ends when the steps leave no such match, on an error or on a
        // cancel.
        bool carried = false;
        for (int32_t i = 0; !carried && i < matches.GetCount(); ++i)
            carried = matches.GetAt(i).Overset && !matches.GetAt(i).Fitted;
        if (!carried)
            return 0;
        ZTDiscard(EnsureNextPage(steps, at),
                  "only the cancel flag tells that no page came: an append error that left the page there does "
                  "not stop the text");
        if (at.cancelled)
            return 0;
        ++at.page;
        at.offset = 0.0;
        rc = steps.RepeatOnNextPage(layout, matches, at.page, at.offset);
        if (rc == 0)
            rc = steps.ContinueTextOnNextPage(layout, matches, at.page, at.offset);
        if (rc != 0 || at.cancelled)
            return rc;
    }
}

// Finds where the layout's origin must go so that its topmost carried part meets the live area's
// top. With extent top 100, a repeated part from 120 to 150, a continued part from 180, page top 0
// and live top 50, the vertical offset is 50 - 20 = 30 and the gap is 30. The gap is a distance
// only when both roles occur.
Continuation ContinuationOffset(const std::vector<CarriedPart> &parts, const ZTRealRect &extent,
                                const ZTRealRect &pageBounds, const ZTRealRect &live) {
    bool anyCarried = false, anyRepeated = false, anyContinued = false;
    double top = 0.0, repeatBottom = 0.0, continueTop = 0.0;
    for (const CarriedPart &part : parts) {
        if (part.role == CarryRole::None)
            continue;
        // The first carried part sets the value outright, because a minimum started at 0.0 would
        // stay 0 for all positive tops.
        top = anyCarried ? std::min(top, part.bounds.top) : part.bounds.top;
        anyCarried = true;
        if (part.role == CarryRole::Repeated) {
            repeatBottom = anyRepeated ? std::max(repeatBottom, part.bounds.bottom) : part.bounds.bottom;
            anyRepeated = true;
        } else {
            continueTop = anyContinued ? std::min(continueTop, part.bounds.top) : part.bounds.top;
            anyContinued = true;
        }
    }
    Continuation result;
    result.gap = continueTop - repeatBottom;
    result.offset = ZTRealPoint(pageBounds.left + live.left, pageBounds.top + live.top - (top - extent.top));
    return result;
}

} // namespace elementlayoutrun

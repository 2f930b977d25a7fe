// The calculator's host side: the pages and page items of one spread, as the host's facades
// report them, turned into the polygons the steps in ZerederCalc.cpp work on.
#include "modules/sections/zereder/ZerederCalc.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextLineRect.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "modules/sections/zereder/CompPolygon.h"
#include "modules/sections/zereder/ZerederBoxLook.h"
#include "modules/sections/zereder/ZerederSpreadPages.h"
#include "modules/sections/zereder/ZerederTextLine.h"
#include "tables/creator/TabTxt.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace zereder_calc_spread {

// A text flow that carries several components, each by a component mark.
constexpr int16_t kKindTextFlow = 4;
// A component whose elements come from the element numbers of the text boxes that follow it.
constexpr int16_t kKindMarkedElements = 3;
// Groups as their members, recursively.
constexpr int32_t kExpandGroups = 1;

// Where the item lies: the page that holds its centre (else the first page it meets) within the
// spread, and that page's top-left on the pasteboard; onPage 0 for an item that meets no page.
int32_t ItemPlace(const IxUIDRef &item, int32_t &pageInSpread, ZTRealPoint &pageOrigin, int32_t &onPage) {
    IxLayObjInfo info;
    // Cleared before the host is asked, so a failed call also leaves it 0. The page index and
    // origin are written only for an item that meets a page, so callers must test onPage before
    // they use them.
    onPage = 0;
    if (const int32_t rc = IxLayObjUtils::GetItemLayObjInfo(item, info); rc != 0)
        return rc;
    const IxUIDRef page = info.GetPage();
    if (page.IsNull())
        return 0;
    onPage = 1;
    pageInSpread = info.GetPageIndex();
    return IxLayObjUtils::GetOrigin(page, pageOrigin);
}

// The item's outline, which the host gives in the coordinates of that page, moved beside the
// pages before it; empty for an item on the pasteboard alone, which covers no page.
int32_t OutlineOnSpread(const IxUIDRef &document, const IxUIDRef &item, double precision, int32_t useClipping,
                        double pageWidth, ZTRealPolygon &polygon, int32_t &pageInSpread) {
    // Emptied first, because an item off the pages leaves by the early return below with result 0;
    // its empty polygon is then the only sign that it covers nothing.
    polygon.Reset();
    ZTRealPoint origin;
    int32_t onPage = 0;
    // One exit for two cases: a host error passes on its code, while an item on no page returns 0,
    // which is success with an empty outline.
    if (const int32_t rc = ItemPlace(item, pageInSpread, origin, onPage); rc != 0 || !onPage)
        return rc;
    if (const int32_t rc = TabTxt::PageItemPolygon(document, item, polygon, precision, useClipping, nullptr); rc != 0)
        return rc;
    // Pages are laid side by side at multiples of the one given width: with a width of 600, an
    // outline on page index 1 moves right by 600 and one on index 0 stays where it is. The
    // vertical position is unchanged.
    if (polygon.GetCount() > 0)
        polygon.Translate(ZTRealPoint(pageInSpread * pageWidth, 0.0));
    return 0;
}

} // namespace zereder_calc_spread

using namespace zereder_calc_spread;

// Width, height and margins are read from the first page alone and stand for the whole spread;
// only the page sides are asked page by page. A margin error is kept in marginsResult instead of
// being returned, so the caller must hand pages to CollectPageRects, which decides whether the
// spread goes on.
void ZerederCalc::ReadSpreadPages(const IxUIDRef &spread, ZerederSpreadPages &pages) {
    // Starts from a fresh object, since rightHand is appended to below and would otherwise keep
    // the entries of an earlier spread.
    pages = ZerederSpreadPages();
    IxUIDRef first;
    IxUIDRefUtils::GetGeometryChild(first, spread, 0);
    pages.width = IxPageUtils::GetPageWidth(first);
    pages.height = IxPageUtils::GetPageHeight(first);
    pages.marginsResult = IxPageUtils::GetPageMargins(first, pages.margins);
    IxLayObjInfo info;
    // The page number counts from 1 and the index from 0, so page 5 gives index 4. If the page
    // information cannot be read, the index keeps its initial value.
    if (!first.IsNull() && IxLayObjUtils::GetPageInfo(first, info) == 0)
        pages.firstPageIndex = info.GetPageNum() - 1;
    const int32_t count = IxUIDRefUtils::GetGeometryValue(spread);
    for (int32_t b = 0; b < count; ++b) {
        IxUIDRef page;
        IxUIDRefUtils::GetGeometryChild(page, spread, b);
        pages.rightHand.push_back(IxLayObjUtils::IsRightHandPage(page));
    }
}

// Gathers what the host reports into a ZerederBoxLook and leaves the verdict to IsVisibleLook. The
// flag means something only when the result is 0; on an error it stays false.
int32_t ZerederCalc::IsVisibleBox(const IxUIDRef &document, const IxUIDRef &item, bool &visible) {
    visible = false;
    ZerederBoxLook look;
    IxUIDRef layer;
    if (const int32_t rc = IxLayObjUtils::GetItemLayer(item, layer, look.layerName); rc != 0)
        return rc;
    // An item without a layer name is not looked up, as only a named layer can hide it.
    if (!look.layerName.IsEmpty())
        look.layerShown = IxDocUtils::IsLayerVisible(document, look.layerName);
    look.textFrame = IxLayObjUtils::IsTextFrame(item);
    if (look.textFrame) {
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(item, story, start, end, length),
                  "a frame without a story shows nothing");
        // No story counts as no characters; the frame can still be visible through its fill or
        // stroke, which are read next.
        look.characters = story.IsNull() ? 0 : length;
    } else {
        look.graphicFrame = IxLayObjUtils::IsGraphicFrame(item);
        look.hasGraphic = look.graphicFrame ? IxLayObjUtils::HasGraphicContent(item) : 0;
    }
    if (const int32_t rc = IxLayObjUtils::GetColor(item, look.fillColor, look.fillNone, look.fillTint, 0); rc != 0)
        return rc;
    look.strokeWeight = IxLayObjUtils::GetStrokeWeight(item);
    visible = IsVisibleLook(look);
    return 0;
}

// Asks for the outline with clipping paths (the 1) at the run's precision. The text flow code does
// not come through here: it needs its frame outlines in page coordinates and without clipping.
int32_t ZerederCalc::GetBoxPolygon(const IxUIDRef &document, const IxUIDRef &item, double pageWidth,
                                   ZTRealPolygon &polygon, int32_t &pageInSpread) {
    return OutlineOnSpread(document, item, m_precision, 1, pageWidth, polygon, pageInSpread);
}

// Works on the whole story, whichever of its frames the item is, so one call covers all its marks.
// An item that is no text frame, or has no story, succeeds without adding a polygon or a handled
// frame.
int32_t ZerederCalc::AddTextFlowPolygons(const IxUIDRef &document, const IxUIDRef &item, int32_t firstPageNumber,
                                         double pageWidth, IxUIDRefList &handled) {
    if (!IxLayObjUtils::IsTextFrame(item))
        return 0;
    IxUIDRef firstFrame, story;
    IxTextUtils::GetFirstFrame(firstFrame, item);
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc =
            IxTextUtils::GetStoryOfFrame(firstFrame.IsNull() ? item : firstFrame, story, start, end, length);
        rc != 0)
        return rc;
    if (story.IsNull())
        return 0;
    IxUIDRefList frames;
    IxTextUtils::GetStoryFrames(story, frames);
    ZTWString text;
    ZTDiscard(IxTextUtils::GetStoryText(story, 0, length, text), "an unread text keeps its marked ends");
    // The outlines of the frames met so far, in page coordinates, normalised.
    std::vector<std::unique_ptr<ZTRealPolygon>> outlines;
    // Parallel to outlines: the same index gives a frame's outline, page and origin, so all four
    // must grow together. They live outside the loop over the marks, so a frame shared by several
    // marks is fetched once. The outlines are held by pointer because the lines keep raw pointers
    // to them, which must survive the vector's growth.
    std::vector<IxUIDRef> outlineFrames;
    std::vector<int32_t> outlinePages;
    std::vector<ZTRealPoint> outlineOrigins;
    int32_t position = 0;
    KomMark mark;
    int32_t markStart = 0, markEnd = 0;
    while (IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) == 1) {
        const int32_t last = GetMarkedRangeEnd(text, markStart, markEnd - markStart);
        std::vector<IxTextLineRect> rects;
        // The end is inclusive, hence the + 1: a mark from 10 to 20 with two trailing blanks ends
        // at 17, and 8 characters are measured. An end before the start means nothing is left to
        // measure, and the mark gets no lines.
        if (last >= markStart) {
            if (const int32_t rc = IxTextUtils::GetTextLineRects(story, markStart, last - markStart + 1, rects);
                rc != 0)
                return rc;
        }
        std::vector<ZerederTextLine> lines;
        for (IxTextLineRect &r : rects) {
            size_t at = 0;
            while (at < outlineFrames.size() && !(outlineFrames[at] == r.frame))
                ++at;
            if (at == outlineFrames.size()) {
                auto outline = std::make_unique<ZTRealPolygon>();
                int32_t pageInSpread = 0, onPage = 0;
                ZTRealPoint origin;
                if (const int32_t rc = ItemPlace(r.frame, pageInSpread, origin, onPage); rc != 0)
                    return rc;
                if (onPage) {
                    if (const int32_t rc =
                            TabTxt::PageItemPolygon(document, r.frame, *outline, m_precision, 0, nullptr);
                        rc != 0)
                        return rc;
                    // Only a filled outline is normalised. A frame that meets no page is still
                    // entered in the lists with an empty outline, so later lines find it without
                    // asking the host again.
                    if (outline->GetCount() > 0)
                        if (const int32_t rc = outline->MakeSimple(nullptr); rc != 0)
                            return rc;
                }
                outlines.push_back(std::move(outline));
                outlineFrames.push_back(r.frame);
                outlinePages.push_back(pageInSpread);
                outlineOrigins.push_back(origin);
            }
            // The line into the coordinates of the page its frame's outline is given in.
            ZTRealRect rect = r.rect;
            if (const int32_t rc = IxLayObjUtils::RectToPasteboard(rect, r.frame); rc != 0)
                return rc;
            // The line is now in pasteboard coordinates, and taking off the page's top-left makes
            // it relative to that page: a left edge at 700 on a page starting at 600 becomes 100.
            // The shift onto the spread comes later, from the page index passed along.
            const ZTRealPoint &origin = outlineOrigins[at];
            rect.left -= origin.x;
            rect.right -= origin.x;
            rect.top -= origin.y;
            rect.bottom -= origin.y;
            lines.push_back(ZerederTextLine{rect, outlines[at].get(), outlinePages[at]});
        }
        if (const int32_t rc =
                AddTextLinesPolygon(lines, mark.komkey, mark.prokey, mark.kavkey, firstPageNumber, pageWidth);
            rc != 0)
            return rc;
        // Always moves forward, even over an empty mark: at position 7 a mark ending at 7
        // continues at 8, where staying at 7 could find the same mark again for ever.
        position = markEnd > position ? markEnd : position + 1;
    }
    // All frames of the story are recorded, so that CalcSpread, on meeting another frame of the
    // same chain, does not add the same marks a second time.
    for (int32_t i = 0; i < frames.GetCount(); ++i)
        if (const int32_t rc = handled.Add(*frames.GetAt(i)); rc != 0)
            return rc;
    return 0;
}

// Adds to the polygon's elements and leaves its shape alone. Several boxes may contribute, so the
// scan runs to the end of the list. The polygon must already be in spread coordinates, since its
// bounds are compared with outlines moved there.
int32_t ZerederCalc::FindMarkedElements(const IxUIDRef &document, const IxUIDRefList &items, int32_t index,
                                        CompPolygon &polygon, double pageWidth) {
    // The variant comes from SetSpreadKeys; without one there is nothing to look elements up
    // under.
    if (m_kavkeyi == 0)
        return 0;
    const ZTRealRect b = polygon.aBoundRect;
    IxUIDRef parent;
    IxUIDRefUtils::GetParent(parent, *items.GetAt(index));
    // The list runs from back to front, so the boxes after the index are those lying in front of
    // the component's box.
    for (int32_t i = index + 1; i < items.GetCount(); ++i) {
        const IxUIDRef &next = *items.GetAt(i);
        IxUIDRef nextParent;
        IxUIDRefUtils::GetParent(nextParent, next);
        if (!(nextParent == parent) || !IxLayObjUtils::IsTextFrame(next))
            continue;
        KomSlug slug;
        if (!IxSlugUtils::GetSlug(next, slug))
            continue;
        bool visible = false;
        if (const int32_t rc = IsVisibleBox(document, next, visible); rc != 0)
            return rc;
        if (!visible)
            continue;
        ZTRealPolygon outline;
        int32_t pageInSpread = 0;
        if (const int32_t rc = GetBoxPolygon(document, next, pageWidth, outline, pageInSpread); rc != 0)
            return rc;
        if (outline.GetCount() == 0 || !BoundsOverlap(b, outline.aBoundRect))
            continue;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(next, story, start, end, length),
                  "a frame without a story has no marks");
        if (story.IsNull())
            continue;
        int32_t position = 0;
        PlhMark placeholder;
        int32_t markStart = 0, markEnd = 0;
        while (position <= length &&
               IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, placeholder) == 1) {
            // Advanced before the filter below, so that skipping a placeholder of another kind
            // cannot stall the loop.
            position = markEnd > position ? markEnd : position + 1;
            if (placeholder.plhtype != '0' || placeholder.plhfield != 'A')
                continue;
            // Outside a text flow the whole frame has one key, that of its slug, so the first
            // matching placeholder settles it and further ones would only repeat the call.
            if (slug.komtype != kKindTextFlow) {
                if (const int32_t rc = AddAreaElements(polygon, slug.prokey, m_kavkeyi); rc != 0)
                    return rc;
                break;
            }
            // In a text flow each placeholder may belong to another component, so the mark around
            // its start supplies the key; a placeholder outside any component mark adds nothing.
            KomMark component;
            int32_t componentStart = 0, componentEnd = 0;
            if (IxMarkTextUtils::GetMarkAt(story, markStart, componentStart, componentEnd, component) == 1)
                if (const int32_t rc = AddAreaElements(polygon, component.prokey, m_kavkeyi); rc != 0)
                    return rc;
        }
    }
    return 0;
}

// Runs in a fixed order: keys, page rectangles, one polygon per visible box or marked component,
// then the polygon steps. The first error ends the item loop through its rc condition, so a
// continue after setting rc leaves the loop rather than going to the next item.
int32_t ZerederCalc::CalcSpread(const IxUIDRef &document, const IxUIDRef &spread, int32_t kavkeyi,
                                int32_t documentElement, int32_t firstPageNumber) {
    SetSpreadKeys(kavkeyi, documentElement);
    ZerederSpreadPages pages;
    ReadSpreadPages(spread, pages);
    // On an error no items are read: the list stays empty, the loop does not run, and the code is
    // returned at the end.
    int32_t rc = CollectPageRects(pages);
    m_polygons.Clear();
    IxUIDRefList items;
    if (rc == 0) {
        Progress(kTextBoxShapes, "Determine box shapes", 1);
        IxLayObjUtils::GetSpreadItems(spread, items, kExpandGroups);
    }
    IxUIDRefList handled;
    const int32_t count = items.GetCount();
    // The items' level only when the scan runs: a spread without pages shows nothing.
    ZTNotify *const itemProgress = rc == 0 ? m_notifier : nullptr;
    if (itemProgress)
        itemProgress->Begin(0);
    // The host lists the items back to front: the front-most is taken first.
    for (int32_t i = count - 1; rc == 0 && i >= 0; --i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (itemProgress) {
            // Counts the items already done, so the percentage begins at 0 and stays below 100:
            // the third of 8 items shows 2/8 and 25. The division is reached only with at least
            // one item.
            const int32_t taken = count - 1 - i;
            const std::string step = std::to_string(taken) + "/" + std::to_string(count);
            ZTDiscard(itemProgress->Update(step.c_str(), static_cast<int16_t>(taken * 100 / count)),
                      "the run cannot be cancelled");
        }
        KorSlug correction;
        // An item carrying a KorSlug is left out altogether, so it neither gets an area nor covers
        // what lies behind it.
        if (IxSlugUtils::GetSlug(item, correction))
            continue;
        KomSlug slug;
        // A box without a component slug still becomes a polygon, with the keys of an empty slug,
        // because it can hide parts of the components behind it.
        if (!IxSlugUtils::GetSlug(item, slug))
            slug = KomSlug();
        else if (slug.komtype == kKindTextFlow) {
            if (handled.Find(item) < 0)
                rc = AddTextFlowPolygons(document, item, firstPageNumber, pages.width, handled);
            // A text flow frame never adds its own outline; only the polygons of its marks count,
            // whether they were added now or with an earlier frame.
            continue;
        }
        bool visible = false;
        if ((rc = IsVisibleBox(document, item, visible)) != 0 || !visible)
            continue;
        ZTRealPolygon outline;
        int32_t pageInSpread = 0;
        if ((rc = GetBoxPolygon(document, item, pages.width, outline, pageInSpread)) != 0 || outline.GetCount() == 0)
            continue;
        // The page is absolute: a spread starting at page 12 gives 13 for a box on page index 1.
        // Until AddPolygon is called the polygon belongs to this loop, so every earlier exit
        // deletes it.
        auto *polygon = new (std::nothrow)
            CompPolygon(outline, slug.komkey, slug.prokey, slug.kavkey, firstPageNumber + pageInSpread);
        if (!polygon) {
            rc = ZTErr::ALLOCERR;
            continue;
        }
        if (polygon->nError != 0 || polygon->GetCount() == 0) {
            // An empty polygon without an error sets rc to 0, so just this item is dropped and the
            // scan goes on.
            rc = polygon->nError;
            delete polygon;
            continue;
        }
        // Must come before AddPolygon, while the polygon is still this loop's own and can be
        // dropped if the search fails.
        if (slug.komkey != 0 && slug.komtype == kKindMarkedElements)
            rc = FindMarkedElements(document, items, i, *polygon, pages.width);
        if (rc != 0) {
            delete polygon;
            continue;
        }
        rc = m_polygons.AddPolygon(polygon);
    }
    if (itemProgress)
        itemProgress->End();
    if (rc != 0) {
        // CalcSpreadPolygons, which empties the list itself, is not reached on this path, so
        // polygons collected before the error are removed here.
        m_polygons.Clear();
        return rc;
    }
    return CalcSpreadPolygons(firstPageNumber);
}

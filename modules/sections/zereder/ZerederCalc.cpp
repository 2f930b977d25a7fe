/*
 * Turns the page items of a spread into component areas and element shares. Outlines enter
 * m_polygons as CompPolygon objects, front item first; CalcSpreadPolygons then reduces and clips
 * them to the pages, joins neighbours of one component, cuts away what lies behind others, joins
 * the rest per component and stores the result. The page rectangles and the spread keys have to be
 * set before that. m_polygons is emptied after a spread, while m_areas and m_shares collect the
 * results until the caller saves them. A method that can fail returns 0 or the first error.
 */
#include "modules/sections/zereder/ZerederCalc.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealContourArr.h"
#include "datamodel/proData.h"
#include "datamodel/spzData.h"
#include "datamodel/srfData.h"
#include "managers/domain/components/ComponentArea.h"
#include "managers/domain/components/ComponentAreaShare.h"
#include "modules/sections/zereder/CompPolygon.h"
#include "modules/sections/zereder/ZerederElements.h"
#include "modules/sections/zereder/ZerederErrors.h"
#include "modules/sections/zereder/ZerederSpreadPages.h"
#include "modules/sections/zereder/ZerederTextLine.h"
#include "modules/sections/zereder/ZerederBoxLook.h"
#include "base/core/string/ZTWString.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace zereder_calc {

constexpr int16_t kAreaGroupElement = 1;

void ClearRects(ZTRealRectArr &rects) {
    while (rects.GetCount() > 0)
        rects.RemoveAt(rects.GetCount() - 1);
}

// B strictly inside the rectangle: every edge of B inside it, none on it.
bool StrictlyInside(const ZTRealRect &b, const ZTRealRect &r) {
    // A box that shares an edge with the page is not inside: 0 to 200 on a page from 0 to 200
    // fails the test and takes the clipping path.
    return b.left > r.left && b.right < r.right && b.top > r.top && b.bottom < r.bottom;
}

// The polygon replaced by a copy of the other, keeping its own tags.
int32_t Replace(ZTRealPolygon &polygon, const ZTRealPolygon &other) {
    // The polygon is emptied before the copy, so the other one must be a separate object.
    polygon.Reset();
    return polygon.Assign(other);
}

} // namespace zereder_calc

using namespace zereder_calc;

ZerederCalc::ZerederCalc() = default;

ZerederCalc::~ZerederCalc() = default;

void ZerederCalc::SetSpreadKeys(int32_t kavkeyi, int32_t documentElement) {
    m_kavkeyi = kavkeyi;
    m_documentElement = documentElement;
}

int32_t ZerederCalc::CollectPageRects(const ZerederSpreadPages &pages) {
    // Cleared before the margin error is checked, so a failure leaves no rectangles of the
    // previous spread behind.
    ClearRects(m_pageRects);
    ClearRects(m_marginRects);
    m_spreadArea.Reset();
    if (pages.marginsResult != 0)
        return pages.marginsResult;
    const double w = pages.width;
    const double h = pages.height;
    // Holds edges, not distances, as they lie on a right-hand page. With width 200 and margins of
    // 20 left and 10 right it runs from 20 to 190.
    const ZTRealRect margin(pages.margins.left, pages.margins.top, w - pages.margins.right, h - pages.margins.bottom);
    for (size_t b = 0; b < pages.rightHand.size(); ++b) {
        const double x = static_cast<double>(b) * w;
        ZTRealRect marginRect(0, margin.top, 0, margin.bottom);
        // A left-hand page mirrors the margins. With the numbers above the left page at x = 0 gets
        // 10 to 180, and the right page at x = 200 gets 220 to 390.
        if (pages.rightHand[b]) {
            marginRect.left = x + margin.left;
            marginRect.right = x + margin.right;
        } else {
            marginRect.left = x + w - margin.right;
            marginRect.right = x + w - margin.left;
        }
        if (const int32_t rc = m_pageRects.Add(ZTRealRect(x, 0, x + w, h)); rc != 0)
            return rc;
        if (const int32_t rc = m_marginRects.Add(marginRect); rc != 0)
            return rc;
    }
    // Whole pages of one spread join into one rectangle; margin areas keep their gaps, one
    // contour per page.
    const ZTRealRectArr &rects = m_clipToMargins ? m_marginRects : m_pageRects;
    for (int32_t i = 0; i < rects.GetCount(); ++i) {
        const ZTRealRect &r = rects[i];
        if (i == 0) {
            const ZTRealPolygon first(r);
            if (first.nError != 0)
                return first.nError;
            if (const int32_t rc = m_spreadArea.Assign(first); rc != 0)
                return rc;
            continue;
        }
        // Two whole pages, 0 to 200 and 200 to 400, meet exactly and become one rectangle from 0
        // to 400. The margin areas 10 to 180 and 220 to 390 do not meet and stay two contours.
        ZTRealRect &area = m_spreadArea.aBoundRect;
        if (m_spreadArea.bRect && r.top == area.top && r.bottom == area.bottom && r.left == area.right) {
            // A copy is needed: area refers into m_spreadArea, which Replace empties below.
            ZTRealRect widened = area;
            widened.right = r.right;
            const ZTRealPolygon joined(widened);
            if (joined.nError != 0)
                return joined.nError;
            if (const int32_t rc = Replace(m_spreadArea, joined); rc != 0)
                return rc;
            continue;
        }
        const ZTRealContour contour(nullptr, r);
        if (contour.nError != 0)
            return contour.nError;
        if (const int32_t rc = m_spreadArea.AddContour(contour); rc != 0)
            return rc;
    }
    return 0;
}

void ZerederCalc::GetReferenceSize(double &width, double &height) const {
    width = height = 0.0;
    // The same choice of rectangles as in CollectPageRects and CalcSpreadPolygons; the three have
    // to agree, or the reference size would not fit the clipped areas.
    const ZTRealRectArr &rects = m_clipToMargins ? m_marginRects : m_pageRects;
    if (rects.GetCount() == 0)
        return;
    width = std::fabs(rects[0].right - rects[0].left);
    height = std::fabs(rects[0].bottom - rects[0].top);
}

int32_t ZerederCalc::AddBoxPolygon(const ZTRealPolygon &outline, int32_t komkeyi, int32_t prokeyi, int32_t kavkeyi,
                                   int32_t page) {
    // An empty outline is no error: the item is simply left out.
    if (outline.GetCount() == 0)
        return 0;
    auto *polygon = new (std::nothrow) CompPolygon(outline, komkeyi, prokeyi, kavkeyi, page);
    if (!polygon)
        return ZTErr::ALLOCERR;
    if (polygon->nError != 0 || polygon->GetCount() == 0) {
        // The error code is saved before the object that holds it is deleted. For a copy that is
        // empty without an error it is 0, so the item is skipped.
        const int32_t rc = polygon->nError;
        delete polygon;
        return rc;
    }
    return m_polygons.AddPolygon(polygon);
}

bool ZerederCalc::IsVisibleLook(const ZerederBoxLook &look) {
    // A hidden layer outweighs content, fill and stroke. Without a layer name the shown flag is
    // not asked.
    if (!look.layerName.IsEmpty() && !look.layerShown)
        return false;
    // For a text frame only the characters count here, for other items only a placed graphic. An
    // empty frame is not yet invisible: its fill or stroke can still make it count.
    if (look.textFrame ? look.characters > 0 : look.graphicFrame && look.hasGraphic)
        return true;
    // Only a tint of exactly 0 cancels the fill; a negative one counts as filled.
    if (!look.fillColor.IsEmpty() && look.fillNone == 0 && look.fillTint != 0.0)
        return true;
    return look.strokeWeight > 0.0;
}

bool ZerederCalc::BoundsOverlap(const ZTRealRect &a, const ZTRealRect &b) {
    // Touching counts as overlap: boxes from 0 to 10 and from 10 to 20 give true if they also meet
    // vertically.
    return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}

int32_t ZerederCalc::GetMarkedRangeEnd(const ZTWString &text, int32_t start, int32_t length) {
    // The result is the index of the last character, inclusive, not one past it.
    int32_t end = start + length - 1;
    auto at = [&](int32_t i) { return i >= 0 && i < text.GetLength() ? text.GetAt(i) : u'\0'; };
    // Stops at start, so a range of nothing but blanks keeps its first character.
    while (end > start && (at(end) == u' ' || at(end) == u'\t'))
        --end;
    // Takes off one line break after the blanks. For "ab", a return and two blanks, with start 0
    // and length 5, end goes 4, 3, 2 and then 1, the "b". Blanks in front of the break stay, and a
    // range that is only a break ends at start - 1.
    if (at(end) == u'\n' || at(end) == u'\r')
        --end;
    return end;
}

int32_t ZerederCalc::AddTextLinesPolygon(const std::vector<ZerederTextLine> &lines, int32_t komkeyi, int32_t prokeyi,
                                         int32_t kavkeyi, int32_t firstPageNumber, double pageWidth) {
    ZTRealPolygon mark;
    const ZTRealPolygon *frame = nullptr;
    int32_t page = 0;
    double offset = 0.0;
    for (const ZerederTextLine &line : lines) {
        // Page and offset are worked out only when the outline changes, as consecutive lines
        // usually share a frame.
        if (line.frameOutline != frame || !frame) {
            frame = line.frameOutline;
            page = firstPageNumber + line.pageInSpread;
            offset = line.pageInSpread * pageWidth;
            // A line without a usable outline ends the walk, but what the earlier lines gave is
            // still added below.
            if (!frame || frame->GetCount() == 0)
                break;
        }
        ZTRealPolygon part;
        int32_t rc = 0;
        // The found flag is not asked: a line wholly inside an outline that is no rectangle
        // crosses nothing but counts, and a line beside a rectangle gets an empty rectangle.
        IntersectRectWithPolygon(line.rect, *frame, &rc, &part, nullptr);
        if (rc != 0)
            return rc;
        // Drops the empty rectangle that a line beside its frame produces; it would otherwise add
        // a contour without area.
        if (part.GetCount() == 0 || part.aBoundRect.Width() <= 0.0 || part.aBoundRect.Height() <= 0.0)
            continue;
        // The pages of a spread lie side by side from x = 0. A line on page index 1 with a page
        // width of 200 moves right by 200 to match the rectangles of CollectPageRects.
        part.Translate(ZTRealPoint(offset, 0.0));
        // The parts are collected as contours of one polygon and not united here. If no line left
        // a part, mark stays empty and AddBoxPolygon adds nothing.
        if (mark.GetCount() == 0)
            rc = mark.Assign(part);
        else
            for (int32_t c = 0; rc == 0 && c < part.GetCount(); ++c)
                rc = mark.AddContour(part.GetAt(c));
        if (rc != 0)
            return rc;
    }
    return AddBoxPolygon(mark, komkeyi, prokeyi, kavkeyi, page);
}

void ZerederCalc::UpdatePageRange(CompPolygon &polygon, const ZTRealRectArr &rects, int32_t firstPageNumber,
                                  bool &touches, bool &needsClip) {
    touches = needsClip = false;
    const ZTRealRect &b = polygon.aBoundRect;
    // Starts from the range the polygon already has and only widens it. A polygon of page 4 that
    // crosses the rectangles of pages 4 and 5 ends with 4 to 5.
    int32_t first = polygon.nFirstPage;
    int32_t last = polygon.nLastPage;
    for (int32_t i = 0; i < rects.GetCount(); ++i) {
        const int32_t page = firstPageNumber + i;
        if (StrictlyInside(b, rects[i])) {
            first = std::min(first, page);
            last = std::max(last, page);
            touches = true;
            // A box strictly inside one page can reach no other, so the search ends and no
            // clipping is needed. A box that merely meets a page goes on, because it may extend
            // over several.
            break;
        }
        if (IntersectRects(b, rects[i])) {
            first = std::min(first, page);
            last = std::max(last, page);
            touches = needsClip = true;
        }
    }
    polygon.nFirstPage = first;
    polygon.nLastPage = last;
}

int32_t ZerederCalc::ReduceAndClipToPages(CompPolygon &polygon, int32_t firstPageNumber, const ZTRealRectArr &rects,
                                          const ZTRealPolygon &area) {
    if (const int32_t rc = polygon.Simplify(m_precision, nullptr); rc != 0)
        return rc;
    // A polygon that the reduction leaves without contours gets the same code as one beside the
    // pages, which makes the caller drop it without ending the run.
    if (polygon.GetCount() == 0)
        return ZerederErr::POLYGON_OUTSIDE_PAGES;
    bool touches = false, needsClip = false;
    // Works on the bounds after the reduction but before the clipping, so a box that spans a page
    // border gets both pages.
    UpdatePageRange(polygon, rects, firstPageNumber, touches, needsClip);
    if (!touches)
        return ZerederErr::POLYGON_OUTSIDE_PAGES;
    if (const int32_t rc = polygon.MakeSimple(nullptr); rc != 0)
        return rc;
    if (!needsClip)
        return 0;
    ZTRealPolygon inside;
    int32_t rc = 0;
    // The intersection is built in a separate polygon, since the source is still being read;
    // Replace then keeps the keys and page range of the CompPolygon.
    IntersectPolygons(polygon, area, &rc, &inside, nullptr);
    if (rc == 0)
        rc = Replace(polygon, inside);
    // What reaches only into the gaps between margin areas covers no page.
    if (rc == 0 && polygon.GetCount() == 0)
        rc = ZerederErr::POLYGON_OUTSIDE_PAGES;
    return rc;
}

// Joins later polygons of a component into its first one and removes them. With neighboursOnly set
// the search stops at the first other component, which preserves the stacking: the keys 7, 7, 3, 7
// become 7, 3, 7, and without it 7, 3.
int32_t ZerederCalc::MergeComponentPolygons(int32_t neighboursOnly) {
    for (int32_t r = 0; r < m_polygons.GetCount(); ++r) {
        CompPolygon &kept = *m_polygons.Get(r);
        const int32_t key = kept.komkeyi;
        int32_t j = r + 1;
        // Polygons with key 0 belong to no component and are never joined with one another.
        while (j < m_polygons.GetCount() && key != 0) {
            CompPolygon &other = *m_polygons.Get(j);
            if (other.komkeyi != key) {
                if (neighboursOnly)
                    break;
                ++j;
                continue;
            }
            // Either side may be empty once ClipByUpperPolygons has removed fully covered parts,
            // so the union is calculated only when both have contours; otherwise the one with
            // content is copied.
            ZTRealPolygon united;
            int32_t rc = 0;
            if (kept.GetCount() == 0)
                rc = united.Assign(other);
            else if (other.GetCount() != 0)
                rc = UnitePolygons(kept, other, &united, nullptr);
            else
                rc = united.Assign(kept);
            if (rc == 0)
                rc = Replace(kept, united);
            // The element lists are joined without duplicates, as the length of the list later
            // sets the weight of a share.
            for (int32_t e = 0; rc == 0 && e < other.aAreaElements.GetCount(); ++e)
                if (kept.aAreaElements.Find(other.aAreaElements.GetAt(e)) < 0)
                    rc = kept.aAreaElements.Add(other.aAreaElements.GetAt(e));
            if (rc != 0)
                return rc;
            kept.nFirstPage = std::min(kept.nFirstPage, other.nFirstPage);
            kept.nLastPage = std::max(kept.nLastPage, other.nLastPage);
            // j stays where it is, because the next polygon moves up into this place.
            m_polygons.DeletePolygon(j);
        }
    }
    return 0;
}

// Walks from front to back and subtracts from a polygon everything in front of it. Boxes of equal
// height from 0 to 10, 5 to 15 and 8 to 20 leave 0 to 10, 10 to 15 and 15 to 20. Index 0 has to be
// the front item; another order would give the overlaps to the wrong component.
int32_t ZerederCalc::ClipByUpperPolygons() {
    if (m_polygons.GetCount() == 0)
        return 0;
    // The outlines met so far, separated by contour direction, the form in which the difference
    // takes them.
    ZTRealContourArr positives, negatives;
    auto sortIn = [&](const ZTRealPolygon &polygon) {
        for (int32_t c = 0; c < polygon.GetCount(); ++c) {
            const ZTRealContour &contour = polygon.GetAt(c);
            if (const int32_t rc = (contour.bForward ? positives : negatives).Add(contour); rc != 0)
                return rc;
        }
        return 0;
    };
    // The front polygon loses nothing, so only a simplified copy goes into the covering contours
    // and the list entry stays as it is.
    ZTRealPolygon front(*m_polygons.Get(0));
    if (front.nError != 0)
        return front.nError;
    if (const int32_t rc = front.MakeSimple(nullptr); rc != 0)
        return rc;
    if (const int32_t rc = sortIn(front); rc != 0)
        return rc;
    for (int32_t j = 1; j < m_polygons.GetCount(); ++j) {
        CompPolygon &polygon = *m_polygons.Get(j);
        if (polygon.GetCount() == 0)
            continue;
        int32_t rc = polygon.MakeSimple(nullptr);
        ZTRealPolygon visible;
        if (rc == 0)
            rc = PolygonDiffWithContourArrs(polygon, positives, negatives, visible, nullptr);
        if (rc != 0) {
            // Which component's outline the clipper failed on, for the message.
            if (SubErrHand *errors = SubErrHand::GetInstance()) {
                ZTString detail;
                errors->GetErrorText(rc, detail);
                if (!detail.IsEmpty())
                    detail.Append(", ");
                detail.Append("komkeyi = ");
                detail.Append(ZTStringFromLong(polygon.komkeyi));
                errors->SetErrorText(detail, rc);
            }
            return rc;
        }
        // The full outline is added before Replace puts the visible rest in its place. A polygon
        // with key 0 covers those behind it in the same way.
        if (rc = sortIn(polygon); rc != 0)
            return rc;
        // A fully covered polygon becomes empty but stays in the list; the second merge and
        // StoreSpreadAreas can deal with that.
        if (rc = Replace(polygon, visible); rc != 0)
            return rc;
    }
    return 0;
}

int32_t ZerederCalc::AddAreaElements(CompPolygon &polygon, int32_t prokeyi, int32_t kavkeyi) {
    if (prokeyi == 0 || !m_elements)
        return 0;
    proData row;
    int32_t found = 0;
    if (const int32_t rc = m_elements->GetElement(prokeyi, kavkeyi, row, found); rc != 0)
        return rc;
    // A row with prodels set is passed over, except when it is the polygon's own element.
    if (!found || (row.prodels != 0 && prokeyi != polygon.prokeyi))
        return 0;
    auto add = [&](int32_t key) { return polygon.aAreaElements.Find(key) >= 0 ? 0 : polygon.aAreaElements.Add(key); };
    const bool group = row.protyps == kAreaGroupElement;
    // Handling 1 shares a group element's area among its sub-elements, handling 2 any other
    // element's area among the elements assigned to it.
    const bool spread = group ? m_groupHandling == 1 : m_groupHandling == 2;
    // Without sharing, the element itself takes the area: a group element under handling 0 or 2,
    // another element under 0 or 1.
    if (!spread)
        return add(prokeyi);
    ZTKeyArr keys;
    int32_t rc = group ? m_elements->GetSubElements(prokeyi, kavkeyi, keys)
                       : m_elements->GetAssignedElements(prokeyi, kavkeyi, keys);
    int32_t added = 0;
    // Members that do not exist or have prodels set are left out and do not count as added.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        proData member;
        int32_t exists = 0;
        rc = m_elements->GetElement(keys.GetAt(i), kavkeyi, member, exists);
        if (rc == 0 && exists && member.prodels == 0) {
            rc = add(keys.GetAt(i));
            // Counts a usable member even if it was in the list before, so the fallback below
            // applies only when there was none.
            ++added;
        }
    }
    // The area must not end without an element, so one without usable members gets it itself.
    if (rc == 0 && added == 0)
        rc = add(prokeyi);
    return rc;
}

int32_t ZerederCalc::StoreSpreadAreas() {
    for (int32_t i = 0; i < m_polygons.GetCount(); ++i) {
        CompPolygon &polygon = *m_polygons.Get(i);
        // Covered polygons have no area left, and those with key 0 have done their work by
        // covering others; neither gets a row.
        if (polygon.GetCount() == 0 || polygon.komkeyi == 0)
            continue;
        srfData row;
        row.srfkomkeyi = polygon.komkeyi;
        row.srfkavkeyi = m_kavkeyi;
        row.srfsnei = polygon.nFirstPage;
        row.srfsnli = polygon.nLastPage;
        ComponentArea area(m_context, row);
        if (const int32_t rc = area.SetPolygon(polygon, 1); rc != 0)
            return rc;
        if (polygon.prokeyi == m_documentElement)
            area.SetExcluded(1);
        if (const int32_t rc = m_areas.Add(area); rc != 0)
            return rc;
        // A list that was filled earlier is kept; only an empty one is derived from the polygon's
        // own element.
        if (polygon.aAreaElements.GetCount() == 0)
            if (const int32_t rc = AddAreaElements(polygon, polygon.prokeyi, m_kavkeyi); rc != 0)
                return rc;
        const int32_t n = polygon.aAreaElements.GetCount();
        for (int32_t e = 0; e < n; ++e) {
            spzData share;
            share.spzprokeyi = polygon.aAreaElements.GetAt(e);
            share.spzkavkeyi = m_kavkeyi;
            // The area is divided evenly: four elements get 0.25 each, a single one 1.0. With an
            // empty list the loop does not run, so there is no division by zero.
            share.spzwgtf = 1.0 / n;
            const ComponentAreaShare made(m_context, share, polygon.komkeyi, polygon.nFirstPage, polygon.nLastPage);
            if (const int32_t rc = m_shares.Add(made); rc != 0)
                return rc;
        }
    }
    return 0;
}

void ZerederCalc::Progress(int32_t textId, const char *english, int16_t position) {
    if (!m_notifier)
        return;
    ZTWString text;
    // The English text steps in when there is no text handler, the lookup fails or the text is
    // empty.
    if (!m_texts || m_texts->GetText(textId, text) != 0 || text.IsEmpty()) {
        ZTDiscard(m_notifier->Update(english, position), "the run cannot be cancelled");
        return;
    }
    const ZTString shown = ZTWideToString(text, ZTCodePageWestern);
    ZTDiscard(m_notifier->Update(shown.GetText(), position), "the run cannot be cancelled");
}

// Runs the steps in a fixed order, each only while rc is 0 and, after the clipping, only while
// polygons are left. An earlier spread's polygons must not be in the list, as they would cover
// this spread's items.
int32_t ZerederCalc::CalcSpreadPolygons(int32_t firstPageNumber) {
    const ZTRealRectArr &rects = m_clipToMargins ? m_marginRects : m_pageRects;
    int32_t rc = m_spreadArea.GetCount() > 0 ? m_spreadArea.MakeSimple(nullptr) : 0;
    if (rc == 0)
        Progress(kTextSimplify, "Simplify and clip polygons", 20);
    for (int32_t i = 0; rc == 0 && i < m_polygons.GetCount();) {
        rc = ReduceAndClipToPages(*m_polygons.Get(i), firstPageNumber, rects, m_spreadArea);
        // An item beside the pages is normal, so the code is turned back into 0. The index does
        // not advance after the deletion, since the next polygon takes the place.
        if (rc == ZerederErr::POLYGON_OUTSIDE_PAGES) {
            m_polygons.DeletePolygon(i);
            rc = 0;
            continue;
        }
        ++i;
    }
    if (rc == 0 && m_polygons.GetCount() > 0) {
        Progress(kTextCombine, "Combine polygons of the same component", 30);
        // Only neighbours are joined before the overlaps: a polygon of another component between
        // two parts must still be able to cover the rear one.
        rc = MergeComponentPolygons(1);
    }
    if (rc == 0 && m_polygons.GetCount() > 0) {
        Progress(kTextOverlaps, "Calculate overlaps", 40);
        rc = ClipByUpperPolygons();
    }
    if (rc == 0 && m_polygons.GetCount() > 0) {
        Progress(kTextCombine, "Combine polygons of the same component", 75);
        // Now the polygons no longer overlap and the stacking has no more effect, so the remaining
        // parts of a component are joined wherever they are in the list.
        rc = MergeComponentPolygons(0);
    }
    if (rc == 0 && m_polygons.GetCount() > 0) {
        Progress(kTextIntermediateSave, "Intermediate save", 85);
        rc = StoreSpreadAreas();
    }
    // Reached on an error too, so the next spread starts with an empty list.
    m_polygons.Clear();
    return rc;
}

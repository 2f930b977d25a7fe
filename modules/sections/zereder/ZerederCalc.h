// The component-area calculator of one document run: for one spread at a time it turns the
// visible boxes (polygons in the spread's coordinates, front-most first) into component areas
// and the elements' shares in them, which it collects over the spreads of the run.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/ZTRealRectArr.h"
#include "modules/sections/zereder/CompPolygonArr.h"

#include <cstdint>
#include <vector>

class CompPolygon;
class IxUIDRef;
class IxUIDRefList;
class ZTWString;
struct ZerederBoxLook;
struct ZerederTextLine;
class ZTUnknown;
class ZerederElements;
class ZerederSpreadPages;
class ZTNotify;
class ZTTextHandler;

class ZerederCalc {
public:
    // The texts of the progress steps.
    static constexpr int32_t kTextBoxShapes = 0x60363, kTextSimplify = 0x60364, kTextCombine = 0x60365,
                             kTextOverlaps = 0x60366, kTextIntermediateSave = 0x60367, kTextSaveResults = 0x60368;

    ZerederCalc();
    ZerederCalc(const ZerederCalc &) = delete;
    ZerederCalc &operator=(const ZerederCalc &) = delete;
    ~ZerederCalc();

    // The data-model factory the areas and shares are made with, and the elements' answers; not
    // owned, either may be null (without elements no area gets a share).
    void SetContext(ZTUnknown *context) { m_context = context; }
    void SetElements(ZerederElements *elements) { m_elements = elements; }
    void SetClipToMargins(int32_t flag) { m_clipToMargins = flag; }
    void SetPrecision(double precision) { m_precision = precision; }
    void SetGroupElementHandling(int32_t handling) { m_groupHandling = handling; }
    // The run's progress display and the texts of its steps; not owned, either may be null.
    void SetNotifier(ZTNotify *notifier) { m_notifier = notifier; }
    void SetTexts(ZTTextHandler *texts) { m_texts = texts; }
    // One step to the notifier, in the texts' words or the English ones; nothing without one.
    void Progress(int32_t textId, const char *english, int16_t position);
    // The document's variant and own element, written into the areas of the spreads to come.
    void SetSpreadKeys(int32_t kavkeyi, int32_t documentElement);

    // The page and margin rectangles of the spread and its page area. Margins that cannot be read
    // end the spread with that error: a spread without page area would lose its old areas.
    [[nodiscard]] int32_t CollectPageRects(const ZerederSpreadPages &pages);
    const ZTRealRectArr &GetPageRects() const { return m_pageRects; }
    const ZTRealRectArr &GetMarginRects() const { return m_marginRects; }
    const ZTRealPolygon &GetSpreadArea() const { return m_spreadArea; }
    int32_t GetSpreadPageCount() const { return m_pageRects.GetCount(); }
    // The width and height of the first page, or of its margin area when clipping to margins.
    void GetReferenceSize(double &width, double &height) const;

    // A box's outline, moved into the spread's coordinates, appended behind the boxes before it;
    // an empty outline adds nothing. 0x70019 when no memory is left.
    [[nodiscard]] int32_t AddBoxPolygon(const ZTRealPolygon &outline, int32_t komkeyi, int32_t prokeyi, int32_t kavkeyi,
                                        int32_t page);
    CompPolygonArr &GetPolygons() { return m_polygons; }

    // Whether a page item covers anything: not on a layer that is named but not shown; a text
    // frame with a character, a graphic frame with a graphic, a visible fill or a stroke.
    static bool IsVisibleLook(const ZerederBoxLook &look);
    // Two bounding rectangles overlap unless one lies wholly beside, above or below the other;
    // touching edges overlap.
    static bool BoundsOverlap(const ZTRealRect &a, const ZTRealRect &b);

    // The last character of a marked text range that counts: trailing blanks and tabs, and then
    // one line feed or carriage return, add no line.
    static int32_t GetMarkedRangeEnd(const ZTWString &text, int32_t start, int32_t length);
    // The polygon of one component mark from its lines, appended behind the boxes before it: each
    // line cut to its frame's outline and moved onto the spread; its pages are those of the last
    // frame. A frame without an outline ends the mark's lines. page width: the document's.
    [[nodiscard]] int32_t AddTextLinesPolygon(const std::vector<ZerederTextLine> &lines, int32_t komkeyi,
                                              int32_t prokeyi, int32_t kavkeyi, int32_t firstPageNumber,
                                              double pageWidth);

    // The polygon steps of a spread whose boxes were added: reduced and clipped to the pages,
    // merged, cut by what lies in front, merged per component and stored. The polygons are
    // emptied in every case; the first error is returned.
    [[nodiscard]] int32_t CalcSpreadPolygons(int32_t firstPageNumber);

    // The steps one by one.
    [[nodiscard]] int32_t ReduceAndClipToPages(CompPolygon &polygon, int32_t firstPageNumber,
                                               const ZTRealRectArr &rects, const ZTRealPolygon &area);
    // Widens the polygon's pages to those it touches; touches and needsClip tell the rest.
    static void UpdatePageRange(CompPolygon &polygon, const ZTRealRectArr &rects, int32_t firstPageNumber,
                                bool &touches, bool &needsClip);
    [[nodiscard]] int32_t MergeComponentPolygons(int32_t neighboursOnly);
    [[nodiscard]] int32_t ClipByUpperPolygons();
    [[nodiscard]] int32_t StoreSpreadAreas();
    [[nodiscard]] int32_t AddAreaElements(CompPolygon &polygon, int32_t prokeyi, int32_t kavkeyi);

    // The host side (ZerederCalcSpread.cpp). One spread of the document: its pages, its page
    // items from the front-most on turned into polygons, and then the polygon steps. The
    // document's variant and own element go into the areas; first page number: the absolute
    // number of the spread's first page.
    [[nodiscard]] int32_t CalcSpread(const IxUIDRef &document, const IxUIDRef &spread, int32_t kavkeyi,
                                     int32_t documentElement, int32_t firstPageNumber);
    // The spread's page size, margins (with the result of reading them), first page index and
    // page sides as the host reports them.
    static void ReadSpreadPages(const IxUIDRef &spread, ZerederSpreadPages &pages);
    // Whether the page item covers anything (IsVisibleLook on what the host reports of it).
    [[nodiscard]] static int32_t IsVisibleBox(const IxUIDRef &document, const IxUIDRef &item, bool &visible);
    // The item's outline (with its image's clipping path) in the spread's coordinates; empty
    // when it has none.
    [[nodiscard]] int32_t GetBoxPolygon(const IxUIDRef &document, const IxUIDRef &item, double pageWidth,
                                        ZTRealPolygon &polygon, int32_t &pageInSpread);
    // The components marked in the story of a text flow, one polygon each from the lines of its
    // marked text; the story's frames are added to the handled ones.
    [[nodiscard]] int32_t AddTextFlowPolygons(const IxUIDRef &document, const IxUIDRef &item, int32_t firstPageNumber,
                                              double pageWidth, IxUIDRefList &handled);
    // The elements of a component from the element-number placeholders of the slugged text frames
    // that follow its box (index in items) under the same parent and overlap it.
    [[nodiscard]] int32_t FindMarkedElements(const IxUIDRef &document, const IxUIDRefList &items, int32_t index,
                                             CompPolygon &polygon, double pageWidth);

    // Collected over the spreads of the run: ComponentArea and ComponentAreaShare objects.
    const ZTObjArr &GetAreas() const { return m_areas; }
    const ZTObjArr &GetShares() const { return m_shares; }

private:
    ZTUnknown *m_context = nullptr;
    ZTNotify *m_notifier = nullptr;
    ZTTextHandler *m_texts = nullptr;
    ZerederElements *m_elements = nullptr;
    int32_t m_clipToMargins = 0;
    double m_precision = 0.0;
    int32_t m_groupHandling = 1;
    CompPolygonArr m_polygons;
    int32_t m_kavkeyi = 0;
    int32_t m_documentElement = 0;
    ZTObjArr m_areas;
    ZTObjArr m_shares;
    ZTRealRectArr m_pageRects;
    ZTRealRectArr m_marginRects;
    ZTRealPolygon m_spreadArea;
};

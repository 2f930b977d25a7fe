// Laying out a run of elements by their element layouts: where the run continues after the
// elements already placed, where each layout goes on its page, when a page is appended, and the
// repetitions that carry overset text onto following pages. The steps that reach the host, the
// raster module, the documents UI and the commands come from the caller.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/komData.h"

#include <cstdint>
#include <vector>

class Rkp2KomMapArr;
class ZTKeyArr;
class ZTObjArr;

class ElementLayoutRunSteps {
public:
    virtual ~ElementLayoutRunSteps() = default;

    // 0 when there is no front document with its database document: the run does nothing.
    [[nodiscard]] virtual int32_t HasDocument() = 0;
    // found 0 for a missing element; layout is its element layout key (prorafkeyi).
    [[nodiscard]] virtual int32_t GetElement(int32_t element, int32_t &found, int32_t &freeLayout,
                                             int32_t &layout) = 0;
    // found 0 when the element layout does not exist; offset is its vertical offset in points.
    [[nodiscard]] virtual int32_t GetLayoutOffset(int32_t layout, int32_t &found, double &offset) = 0;
    // The lowest page item of the element's placed components: the largest page number and the
    // lowest bottom on it, in that page's coordinates; page 0 when none is placed.
    [[nodiscard]] virtual int32_t GetLowestPlacedItem(int32_t element, int32_t &page, double &bottom) = 0;
    // The live area of the 1-based page, in the page's coordinates.
    [[nodiscard]] virtual int32_t GetLiveArea(int32_t page, ZTRealRect &live) = 0;
    // The page's bounds on the pasteboard.
    [[nodiscard]] virtual int32_t GetPageBounds(int32_t page, ZTRealRect &bounds) = 0;
    [[nodiscard]] virtual int32_t HasRasterModule() = 0;
    // The raster module's extent of the layout; components that fit a page count only up to limit.
    [[nodiscard]] virtual int32_t GetLayoutExtent(int32_t layout, double limit, ZTRealRect &extent) = 0;
    // The apply command at a point on the pasteboard; positioned 0 lets the layout keep its place.
    [[nodiscard]] virtual int32_t RunApplyElementLayout(int32_t element, int32_t layout, int32_t positioned,
                                                        const ZTRealPoint &point) = 0;
    [[nodiscard]] virtual int32_t MapComponentsToRaster(int32_t element, int32_t layout, Rkp2KomMapArr &matches,
                                                        ZTObjArr &order) = 0;
    // One fitting pass over the text frames of the match list that fit the page; sets the
    // entries' overset and fitted flags.
    [[nodiscard]] virtual int32_t FitTextFrames(int32_t page, double limit, Rkp2KomMapArr &matches,
                                                const ZTObjArr &order) = 0;
    [[nodiscard]] virtual int32_t RepeatOnNextPage(int32_t layout, Rkp2KomMapArr &matches, int32_t page,
                                                   double &offset) = 0;
    [[nodiscard]] virtual int32_t ContinueTextOnNextPage(int32_t layout, Rkp2KomMapArr &matches, int32_t page,
                                                         double &offset) = 0;
    // The free path's steps: an element whose components keep their own arrangement.
    [[nodiscard]] virtual int32_t HasComponentsModule() = 0;
    // The number of the document's first page.
    [[nodiscard]] virtual int32_t GetFirstDocumentPage(int32_t &first) = 0;
    // found 0 for a missing element; its first and last page (prosnei, prosnli).
    [[nodiscard]] virtual int32_t GetElementPages(int32_t element, int32_t &found, int32_t &first,
                                                  int32_t &last) = 0;
    [[nodiscard]] virtual int32_t SetElementPages(int32_t element, int32_t first, int32_t last) = 0;
    // The rectangle of the element's placed components at their stored positions.
    [[nodiscard]] virtual int32_t GetComponentsBounds(int32_t element, ZTRealRect &bounds) = 0;
    [[nodiscard]] virtual int32_t LoadComponents(int32_t element, std::vector<komData> &rows) = 0;
    [[nodiscard]] virtual int32_t SetComponent(const komData &row) = 0;
    [[nodiscard]] virtual int32_t PlaceElement(int32_t element) = 0;
    [[nodiscard]] virtual int32_t RemoveComponents(int32_t element) = 0;
    // The bounds of the element's placed page items, in the page's coordinates; found 0 when none
    // of its components is placed.
    [[nodiscard]] virtual int32_t GetPlacedItemsBounds(int32_t page, int32_t element, ZTRealRect &bounds,
                                                       int32_t &found) = 0;
    [[nodiscard]] virtual int32_t GetPageCount(int32_t &count) = 0;
    // ok 1 when pages were appended; present 0 without the documents UI module.
    [[nodiscard]] virtual int32_t AppendPages(int32_t &present, int32_t &ok) = 0;
    // The alert "Pages can not be created automatically ...".
    virtual void ShowNoPagesAlert() = 0;
    virtual void ShowError(int32_t code) = 0;
};

namespace elementlayoutrun {

constexpr int32_t kTextNoPages = 0x607C5;
// Raster component flags.
constexpr int32_t kRepeat = 0x8000;
constexpr int32_t kFitToPage = 0x10000;
constexpr int32_t kEnlargeAlways = 0x20000;
// Set on a component whose text continues on a following page.
constexpr int32_t kContinuedComponent = 0x100;

// The run's position: the 1-based page and the offset below the live area's top; cancelled is
// set when pages could not be appended, and ends every loop.
struct Position {
    int32_t page = 1;
    double offset = 0.0;
    int32_t cancelled = 0;
};

// Places the elements of keys to place in order; each one placed by its layout is appended to
// placed keys. An error of one element's layout steps is shown and the run goes on with the next
// element below what was placed; an error of the free path ends the run and is shown.
[[nodiscard]] int32_t PlaceElementsByLayout(ElementLayoutRunSteps &steps, ZTKeyArr &placed,
                                            const ZTKeyArr &toPlace, int32_t forceLayout);

// Where the run continues: the lowest item of the last placed element that has one, as the
// offset below its page's live area top. It always gives 0: what cannot be read is passed over.
[[nodiscard]] int32_t GetPlacementStart(ElementLayoutRunSteps &steps, const ZTKeyArr &placed, Position &at);

// The extent limit for components that fit the page: the room left below the offset.
[[nodiscard]] double ExtentLimit(const ZTRealRect &live, double offset);

// Puts the layout below the offset, or at the top of the next page when it does not fit there.
[[nodiscard]] int32_t PositionElementLayout(ElementLayoutRunSteps &steps, int32_t element, int32_t layout,
                                            Position &at);

// The apply command at a point in the page's coordinates; a page whose bounds cannot be read
// gives the host's own error.
[[nodiscard]] int32_t ApplyElementLayoutAt(ElementLayoutRunSteps &steps, int32_t element, int32_t layout,
                                           int32_t page, const ZTRealPoint &point);

// Makes sure the page after the given one exists; sets cancelled with the alert when it cannot.
[[nodiscard]] int32_t EnsureNextPage(ElementLayoutRunSteps &steps, Position &at);

// Places an element by its components' own arrangement below the offset; when it reaches below
// the live area it is taken off and placed again at the top of the next page. An element of
// which nothing was placed leaves the offset where it was.
[[nodiscard]] int32_t PlaceElementFree(ElementLayoutRunSteps &steps, int32_t element, Position &at);

// A free element's component moved by (dx, dy) points onto the page numbered pageInElement
// from the element's first page.
[[nodiscard]] komData MovedComponent(const komData &kept, double dx, double dy, int16_t pageInElement);

// Fitting passes until no frame stays overset, each continuing the overset text on a new page.
[[nodiscard]] int32_t FitElementText(ElementLayoutRunSteps &steps, int32_t layout, Rkp2KomMapArr &matches,
                                     const ZTObjArr &order, Position &at);

// The carried-over parts of a layout on a continuation page.
enum class CarryRole { None, Continued, Repeated };
struct CarriedPart {
    CarryRole role = CarryRole::None;
    // The part's stored layout bounds.
    ZTRealRect bounds;
};
struct Continuation {
    // Where the layout's origin goes on the new page, on the pasteboard.
    ZTRealPoint offset;
    // From the lowest repeated part's bottom to the highest continued part's top.
    double gap = 0.0;
};
// extent: the layout's bounds; pageBounds and live: those of the new page.
[[nodiscard]] Continuation ContinuationOffset(const std::vector<CarriedPart> &parts, const ZTRealRect &extent,
                                              const ZTRealRect &pageBounds, const ZTRealRect &live);

} // namespace elementlayoutrun

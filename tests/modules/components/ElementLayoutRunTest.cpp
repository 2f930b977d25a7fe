// Laying out a run of elements by their element layouts over a small page model: each layout
// below the one before, pages appended when the run needs them, the room that decides whether a
// layout fits, and a failing element or page stopping the run with its own error.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "modules/compui/PlacementRun.h"
#include "modules/compui/Rkp2KomMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace element_layout_run_test {

using namespace elementlayoutrun;

constexpr double kPageStep = 900.0; // pages lie below each other on the pasteboard
constexpr int32_t kHostError = 0x70034;

struct Layout {
    double height = 0.0;
    // A frame that fits the page: its top in the layout and its height; 0 for none.
    double fitTop = 0.0, fitHeight = 0.0;
    double verticalOffset = 0.0;
};

struct Applied {
    int32_t element, page;
    ZTRealPoint point; // on the pasteboard
};

// Pages of A4 with a live area from 36 to 806, as many as `pages`; the lowest item of an element
// is the bottom of its layout where it was put, or where its continued text ended.
class PageModel : public ElementLayoutRunSteps {
public:
    int32_t HasDocument() override { return 1; }
    int32_t GetElement(int32_t element, int32_t &found, int32_t &freeLayout, int32_t &layout) override {
        const auto it = elements.find(element);
        found = it != elements.end() ? 1 : 0;
        freeLayout = found ? it->second.first : 0;
        layout = found ? it->second.second : 0;
        return 0;
    }
    int32_t GetLayoutOffset(int32_t layout, int32_t &found, double &offset) override {
        const auto it = layouts.find(layout);
        found = it != layouts.end() ? 1 : 0;
        offset = found ? it->second.verticalOffset : 0.0;
        return 0;
    }
    int32_t GetLowestPlacedItem(int32_t element, int32_t &page, double &bottom) override {
        if (const auto failed = lowestCodes.find(element); failed != lowestCodes.end())
            return failed->second;
        const auto it = lowest.find(element);
        page = it != lowest.end() ? it->second.first : 0;
        bottom = it != lowest.end() ? it->second.second : 0.0;
        return 0;
    }
    int32_t GetLiveArea(int32_t page, ZTRealRect &live) override {
        if (page < 1 || page > pages)
            return kHostError;
        live = ZTRealRect(36, 36, 559, 806);
        return 0;
    }
    int32_t GetPageBounds(int32_t page, ZTRealRect &bounds) override {
        if (pageBoundsCode != 0)
            return pageBoundsCode;
        bounds = ZTRealRect(0, (page - 1) * kPageStep, 595, (page - 1) * kPageStep + 842);
        return 0;
    }
    int32_t HasRasterModule() override { return 1; }
    // A frame fitting the page counts only when its height stays within the limit.
    int32_t GetLayoutExtent(int32_t layout, double limit, ZTRealRect &extent) override {
        limits.push_back(limit);
        const Layout &l = layouts.at(layout);
        double bottom = l.height;
        if (l.fitHeight > 0 && l.fitHeight <= limit)
            bottom = std::max(bottom, l.fitTop + l.fitHeight);
        extent = ZTRealRect(0, 0, 300, bottom);
        return 0;
    }
    int32_t RunApplyElementLayout(int32_t element, int32_t layout, int32_t positioned,
                                  const ZTRealPoint &point) override {
        switches.push_back(positioned);
        const int32_t page = static_cast<int32_t>(point.y / kPageStep) + 1;
        applied.push_back({element, page, point});
        lowest[element] = {page, point.y - (page - 1) * kPageStep + layouts.at(layout).height};
        return 0;
    }
    int32_t MapComponentsToRaster(int32_t element, int32_t, Rkp2KomMapArr &matches, ZTObjArr &) override {
        if (const auto it = mapCodes.find(element); it != mapCodes.end())
            return it->second;
        return matches.Add(Rkp2KomMap());
    }
    int32_t FitTextFrames(int32_t page, double limit, Rkp2KomMapArr &matches, const ZTObjArr &) override {
        fitPasses.push_back({page, limit});
        Rkp2KomMap &entry = matches.GetAt(0);
        if (oversetPasses > 0) {
            --oversetPasses;
            entry.Overset = 1;
        } else {
            entry.Fitted = 1;
        }
        return 0;
    }
    int32_t RepeatOnNextPage(int32_t layout, Rkp2KomMapArr &, int32_t page, double &offset) override {
        carried.push_back("repeat " + std::to_string(layout) + " on " + std::to_string(page));
        offset = std::max(offset, 40.0);
        return 0;
    }
    int32_t ContinueTextOnNextPage(int32_t layout, Rkp2KomMapArr &, int32_t page, double &offset) override {
        carried.push_back("continue " + std::to_string(layout) + " on " + std::to_string(page));
        offset += 60.0;
        lowest[layout / 10] = {page, 36 + offset};
        return 0;
    }
    int32_t HasComponentsModule() override { return 1; }
    int32_t GetFirstDocumentPage(int32_t &first) override {
        first = firstDocumentPage;
        return 0;
    }
    int32_t GetElementPages(int32_t element, int32_t &found, int32_t &first, int32_t &last) override {
        const auto it = elementPages.find(element);
        found = it != elementPages.end() ? 1 : 0;
        first = found ? it->second.first : 0;
        last = found ? it->second.second : 0;
        return 0;
    }
    int32_t SetElementPages(int32_t element, int32_t first, int32_t last) override {
        elementPages[element] = {first, last};
        return 0;
    }
    // The placed components of the element as they are stored now; copy texts and those without
    // a type are not placed here.
    int32_t GetComponentsBounds(int32_t element, ZTRealRect &bounds) override {
        bounds = StoredBounds(element);
        return 0;
    }
    int32_t LoadComponents(int32_t element, std::vector<komData> &rows) override {
        for (const auto &entry : components)
            if (entry.second.komprokeyi == element)
                rows.push_back(entry.second);
        return 0;
    }
    int32_t SetComponent(const komData &row) override {
        components[row.komkeyi] = row;
        return 0;
    }
    // The element lands where its components are stored.
    int32_t PlaceElement(int32_t element) override {
        placings.push_back(element);
        placedBounds[element] = StoredBounds(element);
        return placeCode;
    }
    int32_t RemoveComponents(int32_t element) override {
        removals.push_back(element);
        return 0;
    }
    int32_t GetPlacedItemsBounds(int32_t, int32_t element, ZTRealRect &bounds, int32_t &found) override {
        const auto at = placedBounds.find(element);
        found = at != placedBounds.end() && !placesNothing.count(element) ? 1 : 0;
        bounds = found ? at->second : ZTRealRect();
        return 0;
    }
    int32_t GetPageCount(int32_t &count) override {
        count = pages;
        return 0;
    }
    int32_t AppendPages(int32_t &present, int32_t &ok) override {
        present = 1;
        ok = canAppend;
        pages += canAppend;
        return appendCode;
    }
    void ShowNoPagesAlert() override { ++alerts; }
    void ShowError(int32_t code) override { shown.push_back(code); }

    ZTRealRect StoredBounds(int32_t element) const {
        ZTRealRect bounds;
        bool any = false;
        for (const auto &entry : components) {
            const komData &row = entry.second;
            if (row.komprokeyi != element || row.komtyps == 0 || row.komlf1i == 0)
                continue;
            const ZTRealRect own(FixedToDouble(row.kompoxi), FixedToDouble(row.kompoyi),
                                 FixedToDouble(row.kompoxi + row.komwidi), FixedToDouble(row.kompoyi + row.komheii));
            if (any)
                bounds.Union(own);
            else
                bounds = own;
            any = true;
        }
        return bounds;
    }
    // A component at (x, y) of w x h points; box 0 makes it a copy text.
    void AddComponent(int32_t key, int32_t element, int16_t type, int32_t box, double x, double y, double w, double h) {
        komData row;
        row.komkeyi = key;
        row.komprokeyi = element;
        row.komtyps = type;
        row.komlf1i = box;
        row.kompoxi = DoubleToFixed(x);
        row.kompoyi = DoubleToFixed(y);
        row.komwidi = DoubleToFixed(w);
        row.komheii = DoubleToFixed(h);
        row.komsnrs = 0;
        components[key] = row;
    }
    // A free element 2 with a text box and a layout object from (50, 100) to (300, 400), a copy
    // text of the box and a component without a type.
    void AddFreeElement(int32_t element) {
        AddElement(element, Layout{100, 0, 0, 20}, 1);
        elementPages[element] = {1, 1};
        AddComponent(element * 100 + 1, element, 1, 1, 50, 100, 250, 100);
        AddComponent(element * 100 + 2, element, 2, 1, 50, 250, 100, 150);
        AddComponent(element * 100 + 3, element, 1, 0, 20, 20, 10, 10);
        AddComponent(element * 100 + 4, element, 0, 1, 20, 20, 10, 10);
    }

    // Element e uses layout 10 * e.
    void AddElement(int32_t element, Layout layout, int32_t freeLayout = 0) {
        elements[element] = {freeLayout, element * 10};
        layouts[element * 10] = layout;
    }

    int32_t pages = 1, canAppend = 1, pageBoundsCode = 0, oversetPasses = 0, alerts = 0, firstDocumentPage = 1;
    int32_t placeCode = 0, appendCode = 0;
    std::map<int32_t, std::pair<int32_t, int32_t>> elementPages;
    std::map<int32_t, komData> components;
    std::map<int32_t, ZTRealRect> placedBounds;
    // Elements none of whose components the placement puts on the page.
    std::set<int32_t> placesNothing;
    std::vector<int32_t> placings, removals;
    std::map<int32_t, std::pair<int32_t, int32_t>> elements;
    std::map<int32_t, Layout> layouts;
    std::map<int32_t, std::pair<int32_t, double>> lowest;
    std::map<int32_t, int32_t> mapCodes, lowestCodes;
    std::vector<int32_t> switches;
    std::vector<double> limits;
    std::vector<Applied> applied;
    std::vector<std::pair<int32_t, double>> fitPasses;
    std::vector<std::string> carried;
    std::vector<int32_t> shown;
};

ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (const int32_t key : keys)
        EXPECT_EQ(out.Add(key), 0);
    return out;
}

std::vector<int32_t> KeysOf(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

std::string Where(const std::vector<Applied> &applied) {
    std::string out;
    for (const Applied &a : applied)
        out += std::to_string(a.element) + "@" + std::to_string(a.page) + "(" +
               std::to_string(static_cast<int>(a.point.x)) + "," + std::to_string(static_cast<int>(a.point.y)) + ") ";
    return out;
}

TEST(ElementLayoutRun, ElementsGoBelowEachOtherAndTheOneThatDoesNotFitOntoAnAppendedPage) {
    PageModel model;
    for (const int32_t element : {1, 2, 3})
        model.AddElement(element, Layout{300});
    ZTKeyArr placed;
    ASSERT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2, 3}), 0), 0);

    // The first at the live area's corner, the second below it, the third at the top of page 2.
    EXPECT_EQ(Where(model.applied), "1@1(36,36) 2@1(36,336) 3@2(36,936) ");
    EXPECT_EQ(model.pages, 2);
    EXPECT_EQ(KeysOf(placed), (std::vector<int32_t>{1, 2, 3}));
    // Each offset less the live area's bottom limits the frames that fit the page.
    EXPECT_EQ(model.limits, (std::vector<double>{-806, -506, -206, -806}));
    EXPECT_EQ(model.alerts, 0);
    EXPECT_TRUE(model.shown.empty());
    EXPECT_EQ(model.switches, (std::vector<int32_t>{1, 1, 1}));
}

// The position switch follows the point on the pasteboard: a page's top left corner is a position
// of its own except on the first page, where the pasteboard starts.
TEST(ElementLayoutRun, TheLayoutIsPositionedUnlessItGoesToThePasteboardsOrigin) {
    PageModel model;
    model.pages = 2;
    model.AddElement(1, Layout{100});
    ASSERT_EQ(ApplyElementLayoutAt(model, 1, 10, 2, ZTRealPoint(0, 0)), 0);
    ASSERT_EQ(ApplyElementLayoutAt(model, 1, 10, 1, ZTRealPoint(0, 0)), 0);
    ASSERT_EQ(ApplyElementLayoutAt(model, 1, 10, 1, ZTRealPoint(36, 0)), 0);
    EXPECT_EQ(Where(model.applied), "1@2(0,900) 1@1(0,0) 1@1(36,0) ");
    EXPECT_EQ(model.switches, (std::vector<int32_t>{1, 0, 1}));
}

// Where the run goes on never fails it: an element whose placement cannot be read is passed over
// for the one placed before it, and a live area that cannot be read starts at the page's top.
TEST(ElementLayoutRun, ThePlacementStartPassesOverWhatCannotBeRead) {
    {
        PageModel model;
        model.pages = 2;
        model.lowest[8] = {2, 436};
        model.lowestCodes[9] = kHostError;
        model.AddElement(1, Layout{100});
        ZTKeyArr placed = Keys({8, 9});
        EXPECT_EQ(PlaceElementsByLayout(model, placed, Keys({1}), 0), 0);
        EXPECT_EQ(Where(model.applied), "1@2(36,1336) ");
        EXPECT_TRUE(model.shown.empty());
    }
    {
        PageModel model;
        model.pages = 0;
        model.lowest[8] = {1, 436};
        Position at;
        at.page = 5;
        at.offset = 7;
        EXPECT_EQ(GetPlacementStart(model, Keys({8}), at), 0);
        EXPECT_EQ(at.page, 1);
        EXPECT_EQ(at.offset, 436);
    }
}

TEST(ElementLayoutRun, TheRunContinuesBelowTheLastPlacedElementAndATallLayoutStaysAtAPageTop) {
    PageModel model;
    model.pages = 3;
    model.lowest[9] = {2, 436}; // placed before the run, its lowest item on page 2
    model.lowest[8] = {1, 700};
    model.AddElement(1, Layout{900}); // taller than the live area
    model.AddElement(2, Layout{100});
    ZTKeyArr placed = Keys({8, 9});
    ASSERT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2}), 0), 0);
    // Below the last placed element, not the lowest of all; element 1 does not fit there and
    // lands at the top of page 3 although it is too tall for it; element 2 needs a fourth page.
    EXPECT_EQ(Where(model.applied), "1@3(36,1836) 2@4(36,2736) ");
    EXPECT_EQ(model.pages, 4);
    EXPECT_EQ(KeysOf(placed), (std::vector<int32_t>{8, 9, 1, 2}));
}

TEST(ElementLayoutRun, AFrameFittingThePageIsLeftOutOfTheFitTestBelowAPreviousElement) {
    EXPECT_EQ(ExtentLimit(ZTRealRect(36, 36, 559, 806), 0), -806);
    EXPECT_EQ(ExtentLimit(ZTRealRect(36, 36, 559, 806), 400), -406);
    EXPECT_EQ(ExtentLimit(ZTRealRect(36, 50, 559, 806), 806), 0);

    struct Case {
        const char *what;
        Layout second;
        int32_t page;
    };
    const Case cases[] = {
        // The frame is cut at the live area's bottom anyway: only the 100 of the rest count, and
        // they fit below the first element.
        {"a low frame", Layout{100, 150, 300}, 1},
        {"a frame at the layout's top", Layout{100, 0, 300}, 1},
        {"a frame taller than the room", Layout{100, 0, 500}, 1},
        // Without such a frame the layout's own height decides.
        {"a layout taller than the room", Layout{450}, 2},
    };
    for (const Case &c : cases) {
        PageModel model;
        model.AddElement(1, Layout{400});
        model.AddElement(2, c.second);
        ZTKeyArr placed;
        ASSERT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2}), 0), 0) << c.what;
        ASSERT_EQ(model.applied.size(), 2u) << c.what;
        EXPECT_EQ(model.applied[1].page, c.page) << c.what << ": " << Where(model.applied);
        EXPECT_EQ(model.limits[1], -406) << c.what;
    }
}

// An element whose layout steps fail is told with its own error and the run goes on with the
// next element below what was placed; the element counts as placed. An error of the free path
// ends the run.
TEST(ElementLayoutRun, AFailingElementIsShownAndTheRunGoesOnWithTheNextButAFreeElementsErrorEndsIt) {
    {
        PageModel model;
        for (const int32_t element : {1, 2, 3})
            model.AddElement(element, Layout{100});
        model.mapCodes[2] = 0xE0046;
        ZTKeyArr placed;
        EXPECT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2, 3}), 0), 0);
        EXPECT_EQ(Where(model.applied), "1@1(36,36) 2@1(36,136) 3@1(36,236) ");
        EXPECT_EQ(KeysOf(placed), (std::vector<int32_t>{1, 2, 3}));
        EXPECT_EQ(model.shown, (std::vector<int32_t>{0xE0046}));
        EXPECT_EQ(model.fitPasses.size(), 2u) << "the failed element's text is not fitted";
    }
    {
        // Unreadable page bounds are the host's error, not a shortage of memory; the element is
        // still mapped and the next one placed.
        PageModel model;
        model.AddElement(1, Layout{100});
        model.AddElement(2, Layout{100});
        model.pageBoundsCode = kHostError;
        ZTKeyArr placed;
        EXPECT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2}), 0), 0);
        EXPECT_TRUE(model.applied.empty());
        EXPECT_EQ(model.fitPasses.size(), 2u);
        EXPECT_EQ(KeysOf(placed), (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(model.shown, (std::vector<int32_t>{kHostError, kHostError}));
    }
    {
        PageModel model;
        model.AddFreeElement(2);
        model.AddElement(3, Layout{100});
        model.placeCode = 0xE0046;
        ZTKeyArr placed;
        EXPECT_EQ(PlaceElementsByLayout(model, placed, Keys({2, 3}), 0), 0xE0046);
        EXPECT_TRUE(model.applied.empty()) << "nothing after the free element";
        EXPECT_EQ(model.shown, (std::vector<int32_t>{0xE0046}));
    }
    {
        // No pages can be appended: one alert, and the run ends without an error of its own.
        PageModel model;
        model.canAppend = 0;
        for (const int32_t element : {1, 2, 3})
            model.AddElement(element, Layout{300});
        ZTKeyArr placed;
        EXPECT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2, 3}), 0), 0);
        EXPECT_EQ(Where(model.applied), "1@1(36,36) 2@1(36,336) ");
        EXPECT_EQ(KeysOf(placed), (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(model.alerts, 1);
        EXPECT_TRUE(model.shown.empty());
        EXPECT_EQ(model.pages, 1);
    }
}

TEST(ElementLayoutRun, AFreeElementKeepsItsArrangementBelowTheOffsetUnlessTheLayoutIsForced) {
    for (const int32_t force : {0, 1}) {
        PageModel model;
        model.AddElement(1, Layout{300});
        model.AddFreeElement(2);
        model.AddElement(3, Layout{300});
        ZTKeyArr placed;
        ASSERT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2, 3}), force), 0);
        if (!force) {
            // Its layout's own offset is taken back: the components' corner goes to (36, 36 +
            // 300 - 20). The element is not among the placed; the next one goes below where it
            // ended (316 + 300 = 616 is the lowest edge), which leaves no room on page 1.
            EXPECT_EQ(model.placings, (std::vector<int32_t>{2}));
            EXPECT_EQ(FixedToDouble(model.components[201].kompoxi), 36);
            EXPECT_EQ(FixedToDouble(model.components[201].kompoyi), 316);
            EXPECT_EQ(FixedToDouble(model.components[202].kompoyi), 466);
            // The copy text and the component without a type stay where they were.
            EXPECT_EQ(FixedToDouble(model.components[203].kompoyi), 20);
            EXPECT_EQ(FixedToDouble(model.components[204].kompoyi), 20);
            EXPECT_EQ(Where(model.applied), "1@1(36,36) 3@2(36,936) ");
            EXPECT_EQ(KeysOf(placed), (std::vector<int32_t>{1, 3}));
        } else {
            EXPECT_TRUE(model.placings.empty());
            EXPECT_EQ(Where(model.applied), "1@1(36,36) 2@1(36,336) 3@1(36,436) ");
            EXPECT_EQ(KeysOf(placed), (std::vector<int32_t>{1, 2, 3}));
        }
    }
}

TEST(ElementLayoutRun, AFreeElementBelowTheLiveAreaIsPlacedAgainAtTheTopOfTheNextPage) {
    PageModel model;
    model.AddFreeElement(2);
    Position at;
    at.offset = 600;
    ASSERT_EQ(PlaceElementFree(model, 2, at), 0);
    // First below the offset (536 to 836 reaches past 806), then taken off, and moved from its
    // stored place, not from the first move, to the live area's top on an appended page.
    EXPECT_EQ(model.placings, (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(model.removals, (std::vector<int32_t>{2}));
    EXPECT_EQ(model.pages, 2);
    EXPECT_EQ(at.page, 2);
    EXPECT_EQ(FixedToDouble(model.components[201].kompoxi), 36);
    EXPECT_EQ(FixedToDouble(model.components[201].kompoyi), 36);
    EXPECT_EQ(FixedToDouble(model.components[202].kompoyi), 186);
    // The element now spans pages 1 and 2, its components on its second page.
    EXPECT_EQ(model.elementPages[2], (std::pair<int32_t, int32_t>{1, 2}));
    EXPECT_EQ(model.components[201].komsnrs, 1);
    // The offset lies below the placed items on the new page.
    EXPECT_EQ(at.offset, 300);

    // Nowhere to go: the element stays off the page and the run is told to stop.
    PageModel full;
    full.canAppend = 0;
    full.AddFreeElement(2);
    Position last;
    last.offset = 600;
    EXPECT_EQ(PlaceElementFree(full, 2, last), 0);
    EXPECT_EQ(full.removals, (std::vector<int32_t>{2}));
    EXPECT_EQ(full.placings, (std::vector<int32_t>{2}));
    EXPECT_EQ(last.cancelled, 1);
    EXPECT_EQ(full.alerts, 1);
}

// A free element that puts nothing on the page (no placeable component) is neither moved on nor
// taken as the new lowest edge: the next element goes where the free one would have started (300
// below the top, less the free element's layout offset of 20), not above the live area.
TEST(ElementLayoutRun, AFreeElementThatPlacesNothingLeavesTheOffsetWhereItWas) {
    PageModel model;
    model.AddElement(1, Layout{300});
    model.AddFreeElement(2);
    model.placesNothing.insert(2);
    model.AddElement(3, Layout{300});
    ZTKeyArr placed;
    ASSERT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2, 3}), 0), 0);
    EXPECT_EQ(model.placings, (std::vector<int32_t>{2}));
    EXPECT_TRUE(model.removals.empty());
    EXPECT_EQ(Where(model.applied), "1@1(36,36) 3@1(36,316) ");
    EXPECT_EQ(model.pages, 1);
}

TEST(ElementLayoutRun, OversetTextIsCarriedOnAppendedPagesUntilItFitsAndTheNextElementFollowsIt) {
    PageModel model;
    model.AddElement(1, Layout{300});
    model.AddElement(2, Layout{100});
    model.oversetPasses = 2;
    ZTKeyArr placed;
    ASSERT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2}), 0), 0);
    // Every pass cuts at the live area's bottom of the page the element started on.
    EXPECT_EQ(model.fitPasses, (std::vector<std::pair<int32_t, double>>{{1, 806}, {2, 806}, {3, 806}, {3, 806}}));
    EXPECT_EQ(model.carried,
              (std::vector<std::string>{"repeat 10 on 2", "continue 10 on 2", "repeat 10 on 3", "continue 10 on 3"}));
    EXPECT_EQ(model.pages, 3);
    // Element 2 goes below the continued text's end on page 3 (36 + 40 + 60).
    EXPECT_EQ(Where(model.applied), "1@1(36,36) 2@3(36,1936) ");
}

// An append that leaves the new page there but reports an error does not stop the carried text:
// the fitting goes on to that page with no error shown. Without a page the run stops at the alert.
TEST(ElementLayoutRun, OverflowingTextGoesOnOntoAnAppendedPageWhateverTheAppendReports) {
    {
        PageModel model;
        model.AddElement(1, Layout{300});
        model.oversetPasses = 1;
        model.appendCode = kHostError;
        ZTKeyArr placed;
        ASSERT_EQ(PlaceElementsByLayout(model, placed, Keys({1}), 0), 0);
        EXPECT_EQ(model.carried, (std::vector<std::string>{"repeat 10 on 2", "continue 10 on 2"}));
        EXPECT_TRUE(model.shown.empty());
        EXPECT_EQ(model.alerts, 0);
    }
    {
        PageModel model;
        model.AddElement(1, Layout{300});
        model.AddElement(2, Layout{100});
        model.oversetPasses = 1;
        model.canAppend = 0;
        ZTKeyArr placed;
        ASSERT_EQ(PlaceElementsByLayout(model, placed, Keys({1, 2}), 0), 0);
        EXPECT_TRUE(model.carried.empty());
        EXPECT_EQ(model.alerts, 1);
        EXPECT_EQ(Where(model.applied), "1@1(36,36) ") << "the run ends at the cancel";
    }
}

TEST(ElementLayoutRun, ContinuationPagesTakeTheCarriedPartsFromTheLiveAreaTop) {
    const ZTRealRect pageBounds(0, 900, 595, 1742), live(36, 36, 559, 806);
    {
        const std::vector<CarriedPart> parts = {{CarryRole::None, ZTRealRect(0, 0, 100, 5)},
                                                {CarryRole::Repeated, ZTRealRect(0, 10, 200, 60)},
                                                {CarryRole::Continued, ZTRealRect(0, 100, 200, 400)},
                                                {CarryRole::Repeated, ZTRealRect(0, 20, 200, 50)}};
        const Continuation c = ContinuationOffset(parts, ZTRealRect(0, -5, 300, 400), pageBounds, live);
        EXPECT_EQ(c.offset, ZTRealPoint(36, 900 + 36 - 15));
        EXPECT_EQ(c.gap, 40);
    }
    {
        const std::vector<CarriedPart> parts = {{CarryRole::Continued, ZTRealRect(0, 100, 200, 400)}};
        const Continuation c = ContinuationOffset(parts, ZTRealRect(0, 0, 300, 400), pageBounds, live);
        EXPECT_EQ(c.offset, ZTRealPoint(36, 836));
        EXPECT_EQ(c.gap, 100);
    }
}

} // namespace element_layout_run_test

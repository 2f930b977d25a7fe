// The component-area calculator's polygon steps on polygons built in code: page areas, clipping
// to pages and margins, hiding by boxes in front, merging per component and the shares.
#include "modules/sections/zereder/ZerederCalc.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/ZTRealPolygon.h"
#include "datamodel/proData.h"
#include "managers/domain/components/ComponentArea.h"
#include "managers/domain/components/ComponentAreaShare.h"
#include "modules/sections/zereder/CompPolygon.h"
#include "modules/sections/zereder/ZerederElements.h"
#include "modules/sections/zereder/ZerederSpreadPages.h"
#include "modules/sections/zereder/ZerederTextLine.h"
#include "modules/sections/zereder/ZerederBoxLook.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPointArr.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace zereder_calc_test {

// Elements as rows and lists, as the element manager would answer them.
class TableElements : public ZerederElements {
public:
    // Every field has a default, so `= {}` makes a live element of type 0 with no lists. Brace
    // lists elsewhere fill the fields in this order: type, deleted, sub-elements, assigned
    // elements.
    struct Row {
        int16_t type = 0;
        int16_t deleted = 0;
        std::vector<int32_t> subElements;
        std::vector<int32_t> assigned;
    };
    std::map<int32_t, Row> rows;
    // A non-zero value makes GetElement return it before it looks at the rows. The two list
    // methods ignore it.
    int32_t failWith = 0;

    // A key without a row answers 0 with found left at 0, so a missing element is distinct from a
    // failing manager. The lookup goes by the element key alone; the variant key is only copied
    // into the answer.
    int32_t GetElement(int32_t prokeyi, int32_t kavkeyi, proData &row, int32_t &found) override {
        found = 0;
        if (failWith)
            return failWith;
        auto it = rows.find(prokeyi);
        if (it == rows.end())
            return 0;
        row.prokeyi = prokeyi;
        row.prokavkeyi = kavkeyi;
        row.protyps = it->second.type;
        row.prodels = it->second.deleted;
        found = 1;
        return 0;
    }
    // The list comes back as stored, deleted keys included, so choosing the live ones is left to
    // the calculator. The first failing Add ends the list with its code.
    int32_t GetSubElements(int32_t prokeyi, int32_t, ZTKeyArr &keys) override {
        for (int32_t k : rows[prokeyi].subElements)
            if (const int32_t rc = keys.Add(k); rc != 0)
                return rc;
        return 0;
    }
    int32_t GetAssignedElements(int32_t prokeyi, int32_t, ZTKeyArr &keys) override {
        for (int32_t k : rows[prokeyi].assigned)
            if (const int32_t rc = keys.Add(k); rc != 0)
                return rc;
        return 0;
    }
};

ZTRealPolygon Box(double l, double t, double r, double b) {
    return ZTRealPolygon(ZTRealRect(l, t, r, b));
}

// Two facing pages of 500 x 700, margins 50 all round: the left page is a left-hand page.
ZerederSpreadPages FacingPages() {
    ZerederSpreadPages pages;
    pages.width = 500;
    pages.height = 700;
    // Because left and right differ (40 and 60), a mirrored page gives other x values than an
    // unmirrored one, which equal margins could not show.
    pages.margins = ZTRealRect(40, 50, 60, 70); // left 40, top 50, right 60, bottom 70
    // One flag per page, so the two entries also make this a spread of two pages. The second page
    // starts at x 500, directly at the right edge of the first.
    pages.rightHand = {0, 1};
    return pages;
}

struct Area {
    int32_t komkeyi, first, last;
    double area;
    int32_t excluded;
};

// Copies the result rows in the calculator's own order, so tests can check by index which
// component comes first. The areas add up over several CalcSpreadPolygons calls on one calculator,
// and this returns all of them.
std::vector<Area> Areas(const ZerederCalc &calc) {
    std::vector<Area> out;
    for (int32_t i = 0; i < calc.GetAreas().GetCount(); ++i) {
        const auto *area = static_cast<const ComponentArea *>(calc.GetAreas().GetAt(i));
        const srfData &row = area->GetRow();
        out.push_back({row.srfkomkeyi, row.srfsnei, row.srfsnli, row.srfaref, area->IsExcluded()});
    }
    return out;
}

struct Share {
    int32_t komkeyi, prokeyi;
    double weight;
};

// Flattens the shares as Areas does the areas. An area whose element is split has one entry per
// receiving element, all with the same component key.
std::vector<Share> Shares(const ZerederCalc &calc) {
    std::vector<Share> out;
    for (int32_t i = 0; i < calc.GetShares().GetCount(); ++i) {
        const auto *share = static_cast<const ComponentAreaShare *>(calc.GetShares().GetAt(i));
        out.push_back({share->GetComponentKey(), share->GetRow().spzprokeyi, share->GetWeight()});
    }
    return out;
}

class ZerederCalcTest : public ::testing::Test {
protected:
    // The calculator works on the fixture's table itself, so rows or failWith changed later in a
    // test still take effect. Key 110 is the variant also passed with each box; 900 is the
    // document's own element, whose areas are flagged.
    void SetUp() override {
        calc.SetElements(&elements);
        calc.SetPrecision(1);
        calc.SetSpreadKeys(110, 900);
        for (int32_t key : {501, 502, 503, 900})
            elements.rows[key] = {};
    }
    // The clipping mode has to be set before the pages are collected, since the spread area is
    // built from it there. Calling this again replaces the earlier spread's rectangles. A failing
    // ASSERT leaves only this helper, not the calling test.
    void Spread(int32_t clipToMargins) {
        calc.SetClipToMargins(clipToMargins);
        ASSERT_EQ(calc.CollectPageRects(FacingPages()), 0);
    }
    void AddBox(const ZTRealPolygon &outline, int32_t komkeyi, int32_t prokeyi, int32_t page) {
        ASSERT_EQ(calc.AddBoxPolygon(outline, komkeyi, prokeyi, 110, page), 0);
    }
    // Declared before the calculator, which points to it, so it is destroyed after the calculator.
    TableElements elements;
    ZerederCalc calc;
};

TEST_F(ZerederCalcTest, WholePagesJoinIntoOneRectangleAndMarginAreasKeepOneContourPerPage) {
    Spread(0);
    EXPECT_EQ(calc.GetSpreadPageCount(), 2);
    // The pages 0..500 and 500..1000 share the edge at x 500 and so merge into one contour.
    ASSERT_EQ(calc.GetSpreadArea().GetCount(), 1);
    EXPECT_TRUE(calc.GetSpreadArea().bRect);
    EXPECT_EQ(calc.GetSpreadArea().aBoundRect, ZTRealRect(0, 0, 1000, 700));
    double w = 0, h = 0;
    calc.GetReferenceSize(w, h);
    EXPECT_EQ(w, 500);
    EXPECT_EQ(h, 700);

    Spread(1);
    // The margin areas end at x 460 and start again at 540, so the gap of 80 at the fold keeps
    // them as two contours.
    ASSERT_EQ(calc.GetSpreadArea().GetCount(), 2);
    // The left-hand page mirrors its margins: the inner (right) margin of 40 lies at the fold.
    EXPECT_EQ(calc.GetMarginRects()[0], ZTRealRect(60, 50, 460, 630));
    EXPECT_EQ(calc.GetMarginRects()[1], ZTRealRect(540, 50, 940, 630));
    // The reference size is that of one page, not of the spread: 500 - 40 - 60 = 400 wide and 700
    // - 50 - 70 = 580 high.
    calc.GetReferenceSize(w, h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 580);
}

TEST_F(ZerederCalcTest, UnreadableMarginsEndTheSpreadWithTheirError) {
    ZerederSpreadPages pages = FacingPages();
    // The result of reading the margins travels with the geometry. CollectPageRects hands it back
    // unchanged and leaves no pages behind.
    pages.marginsResult = 0x90002;
    EXPECT_EQ(calc.CollectPageRects(pages), 0x90002);
    EXPECT_EQ(calc.GetSpreadPageCount(), 0);
}

TEST_F(ZerederCalcTest, PageRangeFollowsThePagesTheBoundsTouch) {
    Spread(0);
    struct Case {
        const char *name;
        ZTRealRect box;
        bool touches, clip;
        int32_t first, last;
    } cases[] = {
        {"strictly inside the left page", {10, 10, 100, 100}, true, false, 7, 7},
        {"strictly inside the right page", {510, 10, 600, 100}, true, false, 7, 8},
        {"over the fold", {450, 10, 550, 100}, true, true, 7, 8},
        {"on the page edge", {-50, 10, 0, 100}, true, true, 7, 7},
        {"on the pasteboard", {-200, 10, -100, 100}, false, false, 7, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The polygon starts with 7 as both its first and last page, and the check can only be
        // read against that start. A box lying on the right page alone moves the last page to 8
        // while the first stays 7.
        CompPolygon polygon(Box(c.box.left, c.box.top, c.box.right, c.box.bottom), 1, 1, 110, 7);
        bool touches = false, clip = false;
        // The page at index i of the rectangles has the number 7 + i. Clipping is asked for only
        // when the bounds touch a page without lying strictly inside one, so a box ending exactly
        // at x 0 counts as touching and needs the clip.
        ZerederCalc::UpdatePageRange(polygon, calc.GetPageRects(), 7, touches, clip);
        EXPECT_EQ(touches, c.touches);
        EXPECT_EQ(clip, c.clip);
        EXPECT_EQ(polygon.nFirstPage, c.first);
        EXPECT_EQ(polygon.nLastPage, c.last);
    }
}

TEST_F(ZerederCalcTest, BoxesAreDroppedOutsideCutAtThePageEdgeAndKeptWholeInside) {
    Spread(0);
    AddBox(Box(-300, 10, -100, 100), 11, 501, 1); // pasteboard only
    AddBox(Box(-100, 100, 100, 200), 12, 501, 1); // over the left edge: 100 x 100 stays
    AddBox(Box(200, 300, 300, 350), 13, 502, 1);  // inside
    AddBox(Box(900, 600, 1100, 800), 14, 503, 2); // over the right page's corner: 100 x 100
    // The pasteboard box leaves no row at all rather than one of area 0, so three areas remain
    // from four boxes.
    ASSERT_EQ(calc.CalcSpreadPolygons(1), 0);
    const std::vector<Area> areas = Areas(calc);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].komkeyi, 12);
    EXPECT_DOUBLE_EQ(areas[0].area, 100 * 100);
    EXPECT_EQ(areas[1].komkeyi, 13);
    EXPECT_DOUBLE_EQ(areas[1].area, 100 * 50);
    EXPECT_EQ(areas[2].komkeyi, 14);
    EXPECT_DOUBLE_EQ(areas[2].area, 100 * 100);
    EXPECT_EQ(areas[2].first, 2);
    EXPECT_EQ(areas[2].last, 2);
    EXPECT_EQ(calc.GetPolygons().GetCount(), 0) << "the spread's polygons are emptied";
}

TEST_F(ZerederCalcTest, WithMarginAreasABoxBridgingTheFoldKeepsTwoContoursOnBothPages) {
    Spread(1);
    // The box was added for page 1; its last page becomes 2 because it reaches the second page.
    // The strip 460..540 lies in the inner margins and counts for neither page.
    AddBox(Box(400, 100, 600, 200), 21, 501, 1);
    ASSERT_EQ(calc.CalcSpreadPolygons(1), 0);
    const std::vector<Area> areas = Areas(calc);
    ASSERT_EQ(areas.size(), 1u);
    // 400..460 on the left page, 540..600 on the right.
    EXPECT_DOUBLE_EQ(areas[0].area, 2 * 60 * 100);
    EXPECT_EQ(areas[0].first, 1);
    EXPECT_EQ(areas[0].last, 2);
}

// Boxes are added from front to back: each one loses what the boxes added before it cover.
// Component key 0 stands for a box without a component, which still hides others but yields no
// row.
TEST_F(ZerederCalcTest, BoxesInFrontHideWhatLiesBehindThemAndUnsluggedBoxesGetNoArea) {
    Spread(0);
    AddBox(Box(0, 0, 100, 100), 0, 0, 1);     // unslugged, in front
    AddBox(Box(50, 0, 250, 100), 31, 501, 1); // loses 50 x 100 to it
    AddBox(Box(0, 0, 300, 200), 32, 502, 1);  // loses what both cover: 250 x 100
    AddBox(Box(60, 10, 90, 90), 33, 503, 1);  // completely hidden
    ASSERT_EQ(calc.CalcSpreadPolygons(1), 0);
    const std::vector<Area> areas = Areas(calc);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].komkeyi, 31);
    EXPECT_DOUBLE_EQ(areas[0].area, 150 * 100);
    EXPECT_EQ(areas[1].komkeyi, 32);
    // Behind the first two boxes, which together cover 0..250 x 0..100, their overlap of 50 x 100
    // is taken off only once: 60000 - 25000 = 35000.
    EXPECT_DOUBLE_EQ(areas[1].area, 300 * 200 - 250 * 100);
}

TEST_F(ZerederCalcTest, PartsOfOneComponentMergeBeforeAndAfterTheClipping) {
    Spread(0);
    // Adjacent in stacking order: merged first, so the second part does not hide the first.
    AddBox(Box(0, 0, 100, 100), 41, 501, 1);
    // The overlap 50..100 counts once, so the two parts make 150 x 100 and not 200 x 100.
    AddBox(Box(50, 0, 150, 100), 41, 501, 1);
    // Another component between two parts of a third: clipped apart, merged afterwards.
    AddBox(Box(600, 0, 700, 100), 43, 503, 2);
    AddBox(Box(650, 0, 750, 100), 42, 502, 2);
    AddBox(Box(700, 0, 800, 100), 43, 503, 2);
    // Its only overlap-free part on page 1 pulls the component's first page down from 2 to 1 when
    // the parts are merged.
    AddBox(Box(300, 300, 400, 400), 43, 503, 1);
    ASSERT_EQ(calc.CalcSpreadPolygons(1), 0);
    const std::vector<Area> areas = Areas(calc);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].komkeyi, 41);
    EXPECT_DOUBLE_EQ(areas[0].area, 150 * 100);
    EXPECT_EQ(areas[1].komkeyi, 43);
    // 600..700, then 750..800 of the part behind 42, and the box on page 1.
    EXPECT_DOUBLE_EQ(areas[1].area, 100 * 100 + 50 * 100 + 100 * 100);
    EXPECT_EQ(areas[1].first, 1);
    EXPECT_EQ(areas[1].last, 2);
    EXPECT_EQ(areas[2].komkeyi, 42);
    // Component 42 loses 650..700 to the part of 43 in front of it, but hides 700..750 of the part
    // behind. It comes after 43 in the result because the merged component keeps the place of its
    // frontmost part.
    EXPECT_DOUBLE_EQ(areas[2].area, 100 * 100 - 50 * 100);
}

// The own element's area is still calculated and stored in the list; only its flag differs from
// that of other elements.
TEST_F(ZerederCalcTest, TheDocumentsOwnElementsAreaIsFlagged) {
    Spread(0);
    AddBox(Box(10, 10, 20, 20), 51, 900, 1);
    AddBox(Box(30, 10, 40, 20), 52, 501, 1);
    ASSERT_EQ(calc.CalcSpreadPolygons(1), 0);
    const std::vector<Area> areas = Areas(calc);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].excluded, 1);
    EXPECT_EQ(areas[1].excluded, 0);
}

// Handling 1 splits the area of a type 1 element among its sub-elements, handling 2 that of an
// element among its assigned ones. Deleted receivers are left out, and with none left the element
// itself gets the whole share.
TEST_F(ZerederCalcTest, SharesFollowTheGroupElementHandling) {
    elements.rows[600] = {1, 0, {601, 602}, {}};
    elements.rows[601] = {};
    elements.rows[602] = {};
    elements.rows[610] = {1, 0, {611}, {}};
    elements.rows[611] = {0, 1, {}, {}};
    elements.rows[620] = {0, 0, {}, {621, 622}};
    elements.rows[621] = {};
    elements.rows[622] = {0, 1, {}, {}};
    elements.rows[630] = {0, 1, {}, {}};
    struct Case {
        const char *name;
        int32_t handling, element;
        std::vector<int32_t> keys;
    } cases[] = {
        {"group element shared among its live sub-elements", 1, 600, {601, 602}},
        {"group element keeps its area", 0, 600, {600}},
        {"group element with handling 2 keeps its area", 2, 600, {600}},
        {"sub-elements all deleted: the group element itself", 1, 610, {610}},
        {"handling 2 shares among the live assigned elements", 2, 620, {621}},
        {"handling 1 keeps a plain element's area", 1, 620, {620}},
        {"a deleted element of the box still counts", 1, 630, {630}},
        {"an element that no longer exists: no share", 1, 777, {}},
    };
    int32_t komkeyi = 60;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A calculator of its own per case, because areas and shares would otherwise add up over
        // the cases.
        ZerederCalc one;
        one.SetElements(&elements);
        one.SetPrecision(1);
        one.SetSpreadKeys(110, 0);
        one.SetGroupElementHandling(c.handling);
        ASSERT_EQ(one.CollectPageRects(FacingPages()), 0);
        ASSERT_EQ(one.AddBoxPolygon(Box(10, 10, 20, 20), ++komkeyi, c.element, 110, 1), 0);
        ASSERT_EQ(one.CalcSpreadPolygons(1), 0);
        // The area exists even for the missing element 777; only its share is absent.
        ASSERT_EQ(one.GetAreas().GetCount(), 1);
        const std::vector<Share> shares = Shares(one);
        ASSERT_EQ(shares.size(), c.keys.size());
        for (size_t i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i].prokeyi, c.keys[i]);
            EXPECT_EQ(shares[i].komkeyi, komkeyi);
            // The weights of one area are equal and add up to 1: two live sub-elements get 0.5
            // each, while 621 gets 1 because 622 is deleted.
            EXPECT_DOUBLE_EQ(shares[i].weight, 1.0 / static_cast<double>(c.keys.size()));
        }
    }
}

TEST_F(ZerederCalcTest, AnElementManagerErrorEndsTheSpreadAndTheAreasSoFarStay) {
    Spread(0);
    AddBox(Box(10, 10, 20, 20), 71, 501, 1);
    ASSERT_EQ(calc.CalcSpreadPolygons(1), 0);
    elements.failWith = 0xE0001;
    // The second spread fails when its element is read. Its polygons are emptied as after a
    // success, and the one share counted below is that of the first spread.
    AddBox(Box(10, 10, 20, 20), 72, 502, 1);
    EXPECT_EQ(calc.CalcSpreadPolygons(2), 0xE0001);
    EXPECT_EQ(calc.GetPolygons().GetCount(), 0);
    EXPECT_EQ(calc.GetShares().GetCount(), 1);
}

TEST(ZerederBoxLookTest, ABoxCoversWhatItsLayerContentFillOrStrokeShows) {
    auto look = [](const char16_t *layer, int32_t shown) {
        ZerederBoxLook l;
        l.layerName = ZTWString(layer);
        l.layerShown = shown;
        return l;
    };
    // Each look below is a copy of another with one property changed, so a differing answer can
    // only come from that property.
    ZerederBoxLook emptyFrame = look(u"Text", 1);
    emptyFrame.textFrame = 1;
    ZerederBoxLook stroked = emptyFrame;
    stroked.strokeWeight = 0.5;
    ZerederBoxLook text = emptyFrame;
    text.characters = 3;
    ZerederBoxLook hidden = text;
    hidden.layerShown = 0;
    // The layer is marked as not shown, yet the box counts as visible: without a layer name the
    // flag is not considered.
    ZerederBoxLook unnamed = look(u"", 0);
    unnamed.graphicFrame = 1;
    unnamed.hasGraphic = 1;
    ZerederBoxLook emptyGraphic = unnamed;
    emptyGraphic.hasGraphic = 0;
    ZerederBoxLook filled = look(u"Text", 1);
    filled.fillColor = ZTWString(u"Paper");
    filled.fillTint = 100;
    ZerederBoxLook none = filled;
    none.fillNone = 1;
    ZerederBoxLook noTint = filled;
    noTint.fillTint = 0;
    struct Case {
        const char *name;
        ZerederBoxLook look;
        bool visible;
    } cases[] = {
        {"a text frame without characters, fill or stroke", emptyFrame, false},
        {"the same with a 0.5 pt stroke", stroked, true},
        {"a text frame with characters", text, true},
        {"on a layer that is not shown", hidden, false},
        {"a layer without a name: judged by its content", unnamed, true},
        {"a graphic frame without a graphic", emptyGraphic, false},
        {"a fill", filled, true},
        {"the fill None", none, false},
        {"a fill of tint 0", noTint, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZerederCalc::IsVisibleLook(c.look), c.visible);
    }
    EXPECT_TRUE(ZerederCalc::BoundsOverlap({0, 0, 10, 10}, {10, 10, 20, 20})) << "touching edges overlap";
    // A gap of 0.5 in x is enough to separate the boxes; the next check separates them in y alone,
    // with the same x range.
    EXPECT_FALSE(ZerederCalc::BoundsOverlap({0, 0, 10, 10}, {10.5, 0, 20, 10}));
    EXPECT_FALSE(ZerederCalc::BoundsOverlap({0, 20, 10, 30}, {0, 0, 10, 10}));
}

// The answer is the index of the last counting character within the whole text, not within the
// range: in "xx ab\n" from 3 it is 4. Either one line break or the trailing blanks and tabs are
// dropped, not both, so "abc \r" ends at the blank, index 3. A range of blanks alone ends at its
// start.
TEST(ZerederMarkedRangeTest, TrailingBlanksTabsAndOneLineBreakAddNoLine) {
    struct Case {
        const char16_t *text;
        int32_t start, length, end;
    } cases[] = {
        {u"abc def", 0, 7, 6}, {u"abc  \t ", 0, 7, 2}, {u"abc\r", 0, 4, 2},   {u"abc \r", 0, 5, 3},
        {u"abc\r\r", 0, 5, 3}, {u"  ", 0, 2, 0},       {u"xx ab\n", 3, 3, 4}, {u"a", 0, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)));
        EXPECT_EQ(ZerederCalc::GetMarkedRangeEnd(ZTWString(c.text), c.start, c.length), c.end);
    }
}

TEST_F(ZerederCalcTest, MarkedTextsGetTheirOwnLinesCutToTheirFrames) {
    Spread(0);
    // Frame A a rectangle on page 1, frame B a pentagon on page 2 (in its page's coordinates).
    ZTRealPolygon frameA = Box(100, 100, 300, 148);
    // The corners form the rectangle 100..300 x 100..200 with its top right corner cut off, so
    // cutting to the frame cannot be done by its bounds alone.
    ZTRealPointArr corners;
    for (const ZTRealPoint &p : {ZTRealPoint(100, 100), ZTRealPoint(100, 200), ZTRealPoint(300, 200),
                                 ZTRealPoint(300, 150), ZTRealPoint(250, 100)})
        ASSERT_EQ(corners.Add(p), 0);
    ZTRealPolygon frameB(ZTRealContour(nullptr, corners));
    ASSERT_EQ(frameB.MakeSimple(nullptr), 0);
    const ZTRealPolygon none;
    const std::vector<ZerederTextLine> first = {{{100, 100, 300, 112}, &frameA, 0}, {{100, 112, 200, 124}, &frameA, 0}};
    // Its first line reaches beyond the frame; its second lies inside the pentagon, touching nothing.
    const std::vector<ZerederTextLine> second = {{{100, 124, 350, 136}, &frameA, 0},
                                                 {{110, 110, 200, 122}, &frameB, 1}};
    // A frame without an outline ends the lines of its mark.
    const std::vector<ZerederTextLine> third = {
        {{10, 300, 50, 312}, &frameA, 0}, {{10, 10, 50, 22}, &none, 1}, {{120, 120, 130, 130}, &frameB, 1}};
    // The 500 is the page width by which a line of page index 1 is moved right, into spread
    // coordinates. The 1 before it is the spread's first page number.
    ASSERT_EQ(calc.AddTextLinesPolygon(first, 81, 501, 110, 1, 500), 0);
    ASSERT_EQ(calc.AddTextLinesPolygon(second, 82, 502, 110, 1, 500), 0);
    // The first line lies below frame A and is cut to nothing, and the frame without an outline
    // stops the mark before its third line. The call still answers 0 but adds no polygon.
    ASSERT_EQ(calc.AddTextLinesPolygon(third, 83, 503, 110, 1, 500), 0);
    ASSERT_EQ(calc.GetPolygons().GetCount(), 2) << "the third mark cuts no line of frame A";
    ASSERT_EQ(calc.CalcSpreadPolygons(1), 0);
    const std::vector<Area> areas = Areas(calc);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].komkeyi, 81);
    EXPECT_DOUBLE_EQ(areas[0].area, 200 * 12 + 100 * 12);
    EXPECT_EQ(areas[0].first, 1);
    EXPECT_EQ(areas[0].last, 1);
    EXPECT_EQ(areas[1].komkeyi, 82);
    // The first line is cut from 350 to the frame's edge at 300, leaving 200 x 12; the second
    // keeps its full 90 x 12. That second line sits on page index 1, which makes the last page 2.
    EXPECT_DOUBLE_EQ(areas[1].area, 200 * 12 + 90 * 12);
    EXPECT_EQ(areas[1].first, 1);
    EXPECT_EQ(areas[1].last, 2);
}

} // namespace zereder_calc_test

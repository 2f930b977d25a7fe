// The box, style, defaults and colour handles over doubles of their implementations, and the
// fitting and angle rules the box implementations share.
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxFit.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxVorgaben.h"
#include "tests/ix/objects/BoxDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace ix_box_handles_test {

using boxdouble::BoxFamily;
using testsupport::U;
using testsupport::W;

// Every handle family has a model of both kinds; the host kind is current.
class IxBoxHandlesTest : public ::testing::Test {
protected:
    // A member and not a local, so that a test can change the current kind midway with Set.
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
    // The slots take the function that builds the family, not a finished family. Kind 1 is served
    // for the host and kind 2 for XPress, so GetLibType tells which double a handle holds.
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> m_host{IxBoxHostSlot, BoxFamily<1>};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> m_xpress{IxBoxXPressSlot, BoxFamily<2>};
};

TEST_F(IxBoxHandlesTest, BoxTakesTheCurrentKindAndSwitches) {
    IxBox box;
    EXPECT_EQ(1, box.GetLibType());
    // Written straight into the double, past the handle, so that the clearing by SetLibType has
    // something to remove.
    boxdouble::Of<1>(box.GetImpl()).value.number = 4;
    // The same kind clears the value.
    EXPECT_EQ(0, box.SetLibType(1));
    EXPECT_EQ(0, boxdouble::Of<1>(box.GetImpl()).value.number);
    EXPECT_EQ(0, box.SetLibType(2));
    EXPECT_EQ(2, box.GetLibType());
    // An unknown kind is no error by its return code: the call answers 0 and the handle is left
    // without implementation. Callers have to look at GetImpl or GetLibType to notice.
    EXPECT_EQ(0, box.SetLibType(7));
    EXPECT_EQ(nullptr, box.GetImpl());
    EXPECT_EQ(0, box.GetLibType());

    // The default constructor reads the current kind at that moment, so a new box follows the
    // change. Kind 0 gives a handle without implementation.
    m_kind.Set(IxHostKind::XPress);
    EXPECT_EQ(2, IxBox().GetLibType());
    m_kind.Set(0);
    EXPECT_EQ(nullptr, IxBox().GetImpl());
}

TEST_F(IxBoxHandlesTest, BoxCopiesAndComparesWithinOneKind) {
    IxBox a;
    boxdouble::Of<1>(a.GetImpl()).value.number = 9;
    ASSERT_EQ(0, a.SetRect(ZTRealPoint(10, 20), ZTRealPoint(110, 70)));
    IxBox b(a);
    EXPECT_EQ(9, boxdouble::Of<1>(b.GetImpl()).value.number);
    // IsEqual answers 1 for equal and != answers 1 for different. Both are checked each time
    // because they must stay opposites here.
    EXPECT_EQ(1, a.IsEqual(b));
    EXPECT_EQ(0, a != b);
    b.SetSize(50, 50);
    EXPECT_EQ(0, a.IsEqual(b));
    EXPECT_EQ(1, a != b);

    // Another kind never compares equal, and neither does a handle without implementation.
    IxBox other(2);
    boxdouble::Of<2>(other.GetImpl()).value.number = 9;
    EXPECT_EQ(0, a.IsEqual(other));
    IxBox none(0);
    // A handle without implementation is not even equal to itself, so IsEqual cannot be used to
    // recognise such a handle.
    EXPECT_EQ(0, none.IsEqual(none));
    EXPECT_EQ(0, a.IsEqual(none));

    // Assignment takes the other's kind and value.
    other = a;
    EXPECT_EQ(1, other.GetLibType());
    EXPECT_EQ(1, other.IsEqual(a));
    // A handle without implementation gets none by assignment.
    none = a;
    EXPECT_EQ(nullptr, none.GetImpl());
}

TEST_F(IxBoxHandlesTest, BoxWithoutImplementationGivesDefaults) {
    IxBox box(0);
    EXPECT_EQ(1, box.IsEmpty());
    EXPECT_EQ(nullptr, box.GetData());
    EXPECT_EQ(0, box.FitContent(1, 10, 10));
    EXPECT_TRUE(box.GetName().IsEmpty());
    EXPECT_EQ(0.0, box.GetRotation());
    EXPECT_EQ(0, box.IsFlippedVertical());
    // The outputs start with recognisable values because the calls answer 0 and leave them alone.
    // A caller must therefore initialise its variables; the return code does not tell whether
    // something was written.
    int16_t flag = 33;
    EXPECT_EQ(0, box.GetFlag(7, flag));
    EXPECT_EQ(33, flag);
    double x = 5;
    double y = 6;
    box.GetImageScale(x, y);
    EXPECT_EQ(5.0, x);
    ZTRealRect bounds(1, 2, 3, 4);
    int32_t page = 8;
    box.GetBounds(bounds, &page);
    EXPECT_EQ(ZTRealRect(1, 2, 3, 4), bounds);
    EXPECT_EQ(8, page);
}

TEST_F(IxBoxHandlesTest, BoxHandsItsOperationsOn) {
    IxBox box;
    EXPECT_EQ(1, box.IsEmpty());
    ASSERT_EQ(0, box.SetShape(ZTRealRect(0, 0, 200, 100), 1, 1));
    EXPECT_EQ(1, box.IsRectangle());
    box.SetName(W(u"Headline"));
    EXPECT_EQ(u"Headline", U(box.GetName()));
    EXPECT_EQ(0, box.IsEmpty());
    // The offset is added to both corners: (0, 0, 200, 100) moved by (5, 10) becomes (5, 10, 205,
    // 110). The second argument is the page that GetBounds reports afterwards.
    box.MoveBy(ZTRealPoint(5, 10), 2);
    ZTRealRect bounds;
    int32_t page = 0;
    box.GetBounds(bounds, &page);
    EXPECT_EQ(ZTRealRect(5, 10, 205, 110), bounds);
    EXPECT_EQ(2, page);

    // A code the implementation knows is set and read back; another leaves the output alone.
    const int16_t on = 1;
    ASSERT_EQ(0, box.SetFlag(8, &on));
    int16_t flag = 0;
    ASSERT_EQ(0, box.GetFlag(8, flag));
    EXPECT_EQ(1, flag);
    // Changed from the 1 read before, so that an untouched output can be told from a repeated
    // answer. The unknown code 99 also returns 0.
    flag = 44;
    ASSERT_EQ(0, box.GetFlag(99, flag));
    EXPECT_EQ(44, flag);

    // The frame's 200 x 100 and a 100 x 100 image: fitted at scale 1, 50 on each side.
    ASSERT_EQ(0, box.FitContent(IxFitMode::Proportional, 100, 100));
    double sx = 0;
    double sy = 0;
    double ox = 0;
    double oy = 0;
    // The scale is the smaller of 200 / 100 and 100 / 100, so 1. The offset includes the frame's
    // own position after the move: 5 + (200 - 100) / 2 = 55 across and 10 + 0 = 10 down.
    box.GetImageScale(sx, sy);
    box.GetImageOffset(ox, oy);
    EXPECT_EQ(1.0, sx);
    EXPECT_EQ(1.0, sy);
    EXPECT_EQ(55.0, ox);
    EXPECT_EQ(10.0, oy);

    // Without the image's own size or a given one it counts as 100 x 100; its own size, once
    // known, goes before the given one.
    ASSERT_EQ(0, box.FitContent(IxFitMode::CenterNatural, 0, 0));
    box.GetImageOffset(ox, oy);
    EXPECT_EQ(55.0, ox);
    EXPECT_EQ(10.0, oy);
    // With 50 x 20 as the image's own size, centring gives 5 + (200 - 50) / 2 = 80 and 10 + (100 -
    // 20) / 2 = 50.
    boxdouble::Of<1>(box.GetImpl()).ownWidth = 50;
    boxdouble::Of<1>(box.GetImpl()).ownHeight = 20;
    ASSERT_EQ(0, box.FitContent(IxFitMode::CenterNatural, 0, 0));
    box.GetImageOffset(ox, oy);
    EXPECT_EQ(80.0, ox);
    EXPECT_EQ(50.0, oy);
}

// The expected placement is written in the order scaleX, scaleY, x, y; x and y are the image's
// corner in the coordinates of the frame, not relative to it.
struct FitCase {
    uint32_t mode;
    ZTRealRect frame;
    double width;
    double height;
    IxBoxFit::Placement expected;
};

TEST(IxBoxFitTest, PlacesTheImageForEachMode) {
    const ZTRealRect wide(10, 20, 210, 120); // 200 x 100 at (10, 20)
    // Stretch scales each side by itself: 50 x 50 gives 4 and 2. The proportional modes take the
    // smaller ratio and centre: 400 x 100 gives 0.5, a height of 50 and y = 20 + 25 = 45. Fill
    // takes the larger ratio and stays at the top left, so 100 x 100 becomes 200 x 200 and
    // overhangs the frame below. The natural modes keep scale 1 even if the image is larger than
    // the frame.
    const std::vector<FitCase> cases = {
        {IxFitMode::Stretch, wide, 100, 50, {2.0, 2.0, 10, 20}},
        {IxFitMode::Stretch, wide, 50, 50, {4.0, 2.0, 10, 20}},
        {IxFitMode::Proportional, wide, 100, 100, {1.0, 1.0, 60, 20}},
        {IxFitMode::Proportional2, wide, 100, 100, {1.0, 1.0, 60, 20}},
        {IxFitMode::Proportional, wide, 400, 100, {0.5, 0.5, 10, 45}},
        {IxFitMode::Fill, wide, 100, 100, {2.0, 2.0, 10, 20}},
        {IxFitMode::CenterNatural, wide, 100, 40, {1.0, 1.0, 60, 50}},
        {IxFitMode::TopLeftNatural, wide, 300, 300, {1.0, 1.0, 10, 20}},
    };
    for (const FitCase &c : cases) {
        IxBoxFit::Placement p;
        // An ASSERT, since the placement has no meaning to compare once Place has refused.
        ASSERT_TRUE(IxBoxFit::Place(c.mode, c.frame, c.width, c.height, p)) << c.mode;
        EXPECT_DOUBLE_EQ(c.expected.scaleX, p.scaleX) << c.mode << " " << c.width;
        EXPECT_DOUBLE_EQ(c.expected.scaleY, p.scaleY) << c.mode << " " << c.width;
        EXPECT_DOUBLE_EQ(c.expected.x, p.x) << c.mode << " " << c.width;
        EXPECT_DOUBLE_EQ(c.expected.y, p.y) << c.mode << " " << c.width;
    }
}

TEST(IxBoxFitTest, RefusesAnUnknownModeOrAnEmptyImage) {
    IxBoxFit::Placement p;
    // A marker: on refusal the caller's placement must keep its contents. The zero width has to be
    // refused because the scale is the frame's side divided by the image's.
    p.x = 7;
    EXPECT_FALSE(IxBoxFit::Place(6, ZTRealRect(0, 0, 10, 10), 5, 5, p));
    EXPECT_FALSE(IxBoxFit::Place(0, ZTRealRect(0, 0, 10, 10), 0, 5, p));
    EXPECT_EQ(7.0, p.x);
}

TEST(IxBoxFitTest, PicksTheImageSize) {
    struct Case {
        double ownW, ownH, givenW, givenH, w, h;
    };
    // Width and height are taken as a pair from one source. In the last row the own width of 30 is
    // dropped along with its missing height, and a negative side counts as missing like 0.
    const std::vector<Case> cases = {
        {30, 40, 5, 6, 30, 40},  // the image's own size first
        {0, 0, 5, 6, 5, 6},      // else the given one
        {0, 0, 0, 0, 100, 100},  // else 100 x 100
        {30, 0, 0, -1, 100, 100} // a size with one side missing counts as unknown
    };
    for (const Case &c : cases) {
        double w = 0;
        double h = 0;
        IxBoxFit::PickImageSize(c.ownW, c.ownH, c.givenW, c.givenH, w, h);
        EXPECT_EQ(c.w, w);
        EXPECT_EQ(c.h, h);
    }
}

TEST(IxBoxFitTest, NormalisesAnglesAndReadsFlips) {
    // Results lie from 0 up to but not including 360. -720.5 leaves -0.5 after whole turns, and
    // adding 360 gives 359.5. Infinity has no remainder, so it needs an answer of its own, 0. The
    // last line takes off a million turns without losing the 10.
    EXPECT_EQ(270.0, IxBoxFit::NormalizeAngle(-90));
    EXPECT_EQ(0.0, IxBoxFit::NormalizeAngle(720));
    EXPECT_EQ(0.0, IxBoxFit::NormalizeAngle(-360));
    EXPECT_DOUBLE_EQ(359.5, IxBoxFit::NormalizeAngle(-720.5));
    EXPECT_EQ(0.0, IxBoxFit::NormalizeAngle(std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(10.0, IxBoxFit::NormalizeAngle(1e6 * 360 + 10));

    struct Case {
        double angle, verticalScale;
        int16_t vertical, horizontal;
    };
    // A flip needs a negative vertical scale; the same angles with 1 give none. With -1, 180 and
    // 200 read as a vertical flip and 45 as a horizontal one, while 0, 90 and 270 are neither.
    // Angles are normalised first: -315 behaves like 45, -90 like 270.
    const std::vector<Case> cases = {
        {-90, -1, 0, 0}, {200, -1, 1, 0}, {200, 1, 0, 0},   {180, -1, 1, 0}, {270, -1, 0, 0},
        {0, -1, 0, 0},   {45, -1, 0, 1},  {-315, -1, 0, 1}, {90, -1, 0, 0},  {45, 1, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.vertical, IxBoxFit::IsFlippedVertical(c.angle, c.verticalScale)) << c.angle;
        EXPECT_EQ(c.horizontal, IxBoxFit::IsFlippedHorizontal(c.angle, c.verticalScale)) << c.angle;
    }
}

// A style whose value is its name and an optional font size.
template <int32_t Kind> class StyleDouble : public IIxStyle {
public:
    int32_t Clear() override {
        name = ZTWString();
        fontSize = 0.0;
        return 0;
    }
    // Either part makes the style non-empty, so a font size without a name is enough. Clear resets
    // both, otherwise a cleared style would still count as filled.
    int32_t IsEmpty() const override { return name.IsEmpty() && fontSize == 0.0; }
    int32_t GetLibType() const override { return Kind; }
    ZTStruct *GetData() override { return nullptr; }
    ZTWString GetName() override { return name; }
    void SetName(const ZTWString &text) override { name = text; }
    void SetFontSize(double size) override { fontSize = size; }
    void SetLeading(double) override {}
    // A fixed text that no test sets, so that reading it proves the handle passed the call on.
    ZTWString GetSecondName() override { return W(u"second"); }
    double GetFontSize() override { return fontSize; }
    double GetHScale() override { return 100.0; }
    double GetTracking() override { return 0.0; }

    ZTWString name;
    double fontSize = 0.0;
};

template <int32_t Kind> IxImplFamily<IIxStyle> StyleFamily() {
    IxImplFamily<IIxStyle> family;
    // The nothrow form yields null when memory runs out, where plain new would throw through the
    // handle.
    family.create = []() -> IIxStyle * { return new (std::nothrow) StyleDouble<Kind>(); };
    // The casts are unchecked, so source and target must both be doubles of this Kind. A handle
    // has to bring the target to the source's kind before it calls this.
    family.assign = [](IIxStyle &target, const IIxStyle &source) -> int32_t {
        auto &to = static_cast<StyleDouble<Kind> &>(target);
        const auto &from = static_cast<const StyleDouble<Kind> &>(source);
        to.name = from.name;
        to.fontSize = from.fontSize;
        return 0;
    };
    // Answers 1 for different and 0 for equal. The same rule on kinds applies as for assign, and
    // font sizes are compared exactly, without tolerance.
    family.differ = [](const IIxStyle &a, const IIxStyle &b) -> int32_t {
        const auto &x = static_cast<const StyleDouble<Kind> &>(a);
        const auto &y = static_cast<const StyleDouble<Kind> &>(b);
        return !(x.name == y.name) || x.fontSize != y.fontSize ? 1 : 0;
    };
    return family;
}

TEST_F(IxBoxHandlesTest, StyleHandsOnAndCopies) {
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> host(IxStyleHostSlot, StyleFamily<1>);
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> xpress(IxStyleXPressSlot, StyleFamily<2>);
    IxStyle style;
    EXPECT_EQ(1, style.GetLibType());
    EXPECT_EQ(1, style.IsEmpty());
    // A style without font size answers 0.
    EXPECT_EQ(0.0, style.GetFontSize());
    style.SetName(W(u"Body"));
    style.SetFontSize(9.5);
    EXPECT_EQ(u"Body", U(style.GetName()));
    EXPECT_EQ(9.5, style.GetFontSize());
    EXPECT_EQ(u"second", U(style.GetSecondName()));

    IxStyle copy(style);
    EXPECT_EQ(0, copy != style);
    // Clearing the copy must not reach the original, which still has its name "Body" when it is
    // assigned below.
    EXPECT_EQ(0, copy.Clear());
    EXPECT_EQ(1, copy != style);
    IxStyle xp(2);
    EXPECT_EQ(1, xp != style);
    // xp starts as kind 2 and ends as kind 1: assignment brings along the kind together with the
    // value.
    xp = style;
    EXPECT_EQ(1, xp.GetLibType());
    EXPECT_EQ(u"Body", U(xp.GetName()));
}

TEST(IxStyleTest, WithoutImplementationGivesDefaults) {
    IxStyle style(0);
    EXPECT_EQ(1, style.IsEmpty());
    EXPECT_EQ(0, style.GetLibType());
    EXPECT_EQ(nullptr, style.GetData());
    // A value set without implementation is dropped silently, so the size reads 0 and not 12.
    style.SetFontSize(12);
    EXPECT_EQ(0.0, style.GetFontSize());
    EXPECT_TRUE(style.GetName().IsEmpty());
    // The answer 0 does not mean that the kind was taken; the handle still has no implementation.
    // This test installs no style family.
    EXPECT_EQ(0, style.SetLibType(1));
    EXPECT_EQ(nullptr, style.GetImpl());
}

// A layer value that counts how many of its kind are alive.
int g_layersAlive = 0;

// Counting in constructor and destructor makes both a lost and a wrongly kept layer visible. The
// layers are deleted through ZTStruct pointers, so the count relies on the destructor being
// virtual.
class Layer : public ZTStruct {
public:
    explicit Layer(const char16_t *text) : name(W(text)) { ++g_layersAlive; }
    ~Layer() override { --g_layersAlive; }
    int32_t Clear() override { return 0; }
    ZTWString name;
};

// Defaults holding a page size, layers and one table style name; records what it merges.
template <int32_t Kind> class VorgabenDouble : public IIxVorgaben {
public:
    // Deletes the layers still held. RemoveLayer takes the pointer out of the list after deleting
    // it, so nothing is deleted twice.
    ~VorgabenDouble() override {
        for (ZTStruct *layer : layers)
            delete layer;
    }
    int32_t Clear() override { return 0; }
    int32_t IsEmpty() const override { return layers.empty(); }
    int32_t GetLibType() const override { return Kind; }
    ZTStruct *GetData() override { return nullptr; }
    double GetPageWidth() override { return 595.0; }
    double GetPageHeight() override { return 842.0; }
    void GetGuideRect(ZTRealRect &rect, int32_t &value) override {
        rect = guide;
        value = guideValue;
    }
    void SetGuideRect(const ZTRealRect &rect, int32_t value) override {
        guide = rect;
        guideValue = value;
    }
    int32_t GetLayerCount() override { return static_cast<int32_t>(layers.size()); }
    // The pointer stays owned by this object and is good until the layer is removed or the
    // defaults are destroyed. An index out of range gives null.
    ZTStruct *GetLayer(int32_t index) override {
        return index >= 0 && index < GetLayerCount() ? layers[static_cast<size_t>(index)] : nullptr;
    }
    // Takes ownership: from here on the caller must not delete the layer.
    int32_t AddLayer(ZTStruct *layer) override {
        layers.push_back(layer);
        return 0;
    }
    // An index out of range changes nothing and still answers 0. Otherwise the layer is deleted
    // first, as erase would drop just the pointer; the layers after it move down by one index.
    int32_t RemoveLayer(int32_t index) override {
        if (index < 0 || index >= GetLayerCount())
            return 0;
        delete layers[static_cast<size_t>(index)];
        layers.erase(layers.begin() + index);
        return 0;
    }
    // Appends to the list without emptying it, which leaves that duty to the handle. The cast
    // requires that the stored layers are Layer objects. Each name is filed with its index, and
    // the first failing Add ends the loop with its code.
    int32_t GetLayerNames(LBArray2 &names) override {
        for (size_t i = 0; i < layers.size(); ++i) {
            const int32_t rc = names.Add(static_cast<Layer *>(layers[i])->name, static_cast<int32_t>(i));
            if (rc != 0)
                return rc;
        }
        return 0;
    }
    int32_t GetTableStyleNames(LBArray2 &names) override { return names.Add(W(u"Grid"), 3); }
    int32_t GetCellStyleNames(LBArray2 &) override { return 0; }
    // Adds up the number of names instead of merging, so a test can see whether the handle let the
    // call through.
    int32_t MergeTableStyles(const IxVorgaben &, const LBArray2 &names) override {
        merged += names.GetCount();
        return 0;
    }
    int32_t MergeCellStyles(const IxVorgaben &, const LBArray2 &) override { return 0; }

    std::vector<ZTStruct *> layers;
    ZTRealRect guide;
    int32_t guideValue = 0;
    int32_t merged = 0;
};

// Fills in create alone; the tests below neither assign nor compare defaults.
template <int32_t Kind> IxImplFamily<IIxVorgaben> VorgabenFamily() {
    IxImplFamily<IIxVorgaben> family;
    family.create = []() -> IIxVorgaben * { return new (std::nothrow) VorgabenDouble<Kind>(); };
    return family;
}

TEST_F(IxBoxHandlesTest, DefaultsOwnTheirLayersAndFillListsAfresh) {
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> host(IxVorgabenHostSlot, VorgabenFamily<1>);
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> xpress(IxVorgabenXPressSlot, VorgabenFamily<2>);
    // The counter is global and shared with the next test, so each starts it at 0. The inner block
    // makes the defaults end before the last count is checked.
    g_layersAlive = 0;
    {
        IxVorgaben defaults;
        EXPECT_EQ(595.0, defaults.GetPageWidth());
        EXPECT_EQ(842.0, defaults.GetPageHeight());
        defaults.SetGuideRect(ZTRealRect(1, 2, 3, 4), 6);
        ZTRealRect guide;
        int32_t value = 0;
        defaults.GetGuideRect(guide, value);
        EXPECT_EQ(ZTRealRect(1, 2, 3, 4), guide);
        EXPECT_EQ(6, value);

        ASSERT_EQ(0, defaults.AddLayer(new Layer(u"Text")));
        ASSERT_EQ(0, defaults.AddLayer(new Layer(u"Images")));
        EXPECT_EQ(2, defaults.GetLayerCount());
        EXPECT_EQ(nullptr, defaults.GetLayer(2));
        LBArray2 names;
        // With this entry left in place the count would be 3 instead of 2. The second fill after
        // RemoveLayer checks the same with the list's own earlier names.
        ASSERT_EQ(0, names.Add(W(u"stale"), 9));
        ASSERT_EQ(0, defaults.GetLayerNames(names));
        ASSERT_EQ(2, names.GetCount());
        // Deletes "Text" and leaves "Images" as the one layer alive, now at index 0.
        ASSERT_EQ(0, defaults.RemoveLayer(0));
        EXPECT_EQ(1, g_layersAlive);
        ASSERT_EQ(0, defaults.GetLayerNames(names));
        EXPECT_EQ(1, names.GetCount());

        // Merging needs defaults of one kind.
        LBArray2 styles;
        ASSERT_EQ(0, defaults.GetTableStyleNames(styles));
        IxVorgaben other;
        IxVorgaben xp(2);
        // The list holds one name. The first merge, between two defaults of kind 1, brings merged
        // to 1; the second has a source of kind 2 and is not passed on, or merged would be 2. Both
        // calls answer 0.
        ASSERT_EQ(0, defaults.MergeTableStyles(other, styles));
        ASSERT_EQ(0, defaults.MergeTableStyles(xp, styles));
        EXPECT_EQ(1, static_cast<VorgabenDouble<1> *>(defaults.GetImpl())->merged);
    }
    // "Images" was not removed by hand; it went with the defaults at the end of the block.
    EXPECT_EQ(0, g_layersAlive);
}

TEST(IxVorgabenTest, WithoutImplementationEmptiesListsAndDropsAGivenLayer) {
    g_layersAlive = 0;
    IxVorgaben defaults(0);
    EXPECT_EQ(1, defaults.IsEmpty());
    EXPECT_EQ(0.0, defaults.GetPageWidth());
    EXPECT_EQ(nullptr, defaults.GetLayer(0));
    // The call owns the layer; nobody takes it, so it must not be left behind.
    EXPECT_EQ(0, defaults.AddLayer(new Layer(u"Lost")));
    EXPECT_EQ(0, g_layersAlive);
    LBArray2 names;
    ASSERT_EQ(0, names.Add(W(u"stale"), 1));
    // The list is emptied even though there is nobody to fill it, so a caller does not mistake old
    // names for an answer.
    EXPECT_EQ(0, defaults.GetCellStyleNames(names));
    EXPECT_EQ(0, names.GetCount());
}

// A colour whose value is a name or nothing.
template <int32_t Kind> class ColorDouble : public IIxColor {
public:
    int32_t Clear() override {
        name = ZTWString();
        return 0;
    }
    int32_t IsEmpty() const override { return name.IsEmpty(); }
    int32_t GetLibType() const override { return Kind; }
    ZTWString GetName() override { return name; }
    ZTWString name;
};

template <int32_t Kind> IxImplFamily<IIxColor> ColorFamily() {
    IxImplFamily<IIxColor> family;
    family.create = []() -> IIxColor * { return new (std::nothrow) ColorDouble<Kind>(); };
    // As with the styles, both colours must be of this Kind, since the casts do not check it.
    family.assign = [](IIxColor &target, const IIxColor &source) -> int32_t {
        static_cast<ColorDouble<Kind> &>(target).name = static_cast<const ColorDouble<Kind> &>(source).name;
        return 0;
    };
    family.differ = [](const IIxColor &a, const IIxColor &b) -> int32_t {
        return static_cast<const ColorDouble<Kind> &>(a).name == static_cast<const ColorDouble<Kind> &>(b).name ? 0 : 1;
    };
    return family;
}

TEST_F(IxBoxHandlesTest, ColorNamesItsValue) {
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> host(IxColorHostSlot, ColorFamily<1>);
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> xpress(IxColorXPressSlot, ColorFamily<2>);
    IxColor color;
    EXPECT_EQ(1, color.IsEmpty());
    EXPECT_TRUE(color.GetName().IsEmpty());
    // ColorDouble has no setter for its name, so the test writes it past the handle.
    static_cast<ColorDouble<1> *>(color.GetImpl())->name = W(u"Spot Red");
    IxColor copy(color);
    EXPECT_EQ(u"Spot Red", U(copy.GetName()));
    EXPECT_EQ(0, copy != color);
    // Empties the copy's name; its kind remains until SetLibType changes it to 2.
    EXPECT_EQ(0, copy.Clear());
    EXPECT_EQ(1, copy.IsEmpty());
    EXPECT_EQ(0, copy.SetLibType(2));
    EXPECT_EQ(2, copy.GetLibType());

    IxColor none(0);
    EXPECT_EQ(1, none.IsEmpty());
    EXPECT_TRUE(none.GetName().IsEmpty());
    // A handle without implementation counts as different from one that has a colour.
    EXPECT_EQ(1, none != color);
}

} // namespace ix_box_handles_test

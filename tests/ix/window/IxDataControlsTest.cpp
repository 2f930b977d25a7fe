// The framework's list box, tree and image list as handles: each operation goes to the control's
// implementation (here a host double that keeps its values in a record) and answers its default
// without one; the list box lists the models it showed; the integer colours and their array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealRectArr.h"
#include "ix/window/IxControlHost.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPrimitiveView.h"
#include "ix/window/IxRgbArr.h"
#include "ix/window/IxTreeCtrl.h"
#include "ix/window/IxWindow.h"
#include "tests/support/ScopedSlot.h"

// Declarations are enough, because the tests only pass and compare pointers to these types.
class IxPrimitive;
class MCDataBas2;
class ZTImageListData;
class ZTTreeLB2Controller;

namespace ix_data_controls_test {

// What a host implementation would hold for one control.
struct Record {
    int32_t kind = 0;
    MCDataBas2 *model = nullptr;
    ZTTreeLB2Controller *controller = nullptr;
    ZTImageListData *images = nullptr;
    // Serves as selected rows for a list box and as selected node keys for a tree.
    std::vector<int32_t> selected;
    // Shared by the list's drop row, the tree's drop node and the image list's drop item; -1
    // stands for none.
    int32_t drop = -1;
    int16_t mark = 0;
    // Indexed by the option number the tree passes. Slot 0 is not among the options tested, which
    // run from 1 to 6.
    int32_t options[7] = {0, 1, 1, 1, 0, 1, 1};
    struct Region {
        ZTRealRect rect;
        ZTRealPoint proportions;
        int32_t key;
    };
    std::vector<Region> regions;
    int32_t current = -1;
    // Indexed directly by the number the view passes, so that number has to be 0 to 3.
    double values[4] = {100, 0, 0, 1};
    std::vector<const IxPrimitive *> primitives;
};

// When false, create returns null. This gives controls without an implementation while the rest of
// the routine table stays in place.
bool gMake = true;

Record *R(IxControlImpl *impl) {
    return reinterpret_cast<Record *>(impl);
}

IxControlHost Routines() {
    IxControlHost h;
    h.create = [](IxControl *, int32_t kind) -> IxControlImpl * {
        if (!gMake)
            return nullptr;
        // Owned by the control through its implementation pointer and freed by the destroy routine
        // below.
        auto *r = new Record;
        r->kind = kind;
        return reinterpret_cast<IxControlImpl *>(r);
    };
    h.destroy = [](IxControlImpl *impl) { delete R(impl); };
    h.setListData = [](IxControlImpl *impl, MCDataBas2 *model) { R(impl)->model = model; };
    h.getListData = [](IxControlImpl *impl) { return R(impl)->model; };
    h.getSelectedRows = [](IxControlImpl *impl, ZTKeyArr &rows) {
        // Replaces whatever the caller's array held. The node version further down only adds, so
        // there the tree control has to empty the array itself.
        rows.FreeBlock();
        for (int32_t r : R(impl)->selected)
            (void)rows.Add(r);
    };
    // Switching the mark off forgets the row: (3, 1) stores 3, while (3, 0) stores -1.
    h.setDropRow = [](IxControlImpl *impl, int32_t row, int16_t on) { R(impl)->drop = on ? row : -1; };
    h.getDropRow = [](IxControlImpl *impl) { return R(impl)->drop; };
    h.setTreeController = [](IxControlImpl *impl, ZTTreeLB2Controller *c) { R(impl)->controller = c; };
    h.setTreeOption = [](IxControlImpl *impl, int32_t option, int32_t flag) { R(impl)->options[option] = flag; };
    h.getSelectedNodes = [](IxControlImpl *impl, ZTKeyArr &keys) {
        for (int32_t k : R(impl)->selected)
            (void)keys.Add(k);
    };
    h.setSelectedNodes = [](IxControlImpl *impl, const ZTKeyArr &keys) {
        // The new keys replace the old selection and keep their order.
        R(impl)->selected.clear();
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            R(impl)->selected.push_back(keys.GetAt(i));
    };
    h.setDropNode = [](IxControlImpl *impl, int32_t key) { R(impl)->drop = key; };
    h.getDropNode = [](IxControlImpl *impl) { return R(impl)->drop; };
    h.setImageData = [](IxControlImpl *impl, ZTImageListData *d) { R(impl)->images = d; };
    h.getImageData = [](IxControlImpl *impl) { return R(impl)->images; };
    // Unlike the drop row, the item is kept whatever the mark says, and the mark is stored beside
    // it.
    h.setDropItem = [](IxControlImpl *impl, int32_t item, int16_t on) {
        R(impl)->drop = item;
        R(impl)->mark = on;
    };
    h.getDropItem = [](IxControlImpl *impl) { return R(impl)->drop; };
    h.getDropMark = [](IxControlImpl *impl) { return R(impl)->mark; };
    h.addRegion = [](IxControlImpl *impl, const ZTRealRect &rect, const ZTRealPoint &p, int32_t key) {
        R(impl)->regions.push_back({rect, p, key});
    };
    // Returns a copy, and at() throws on an index outside the list, so a bad index shows up as a
    // test failure.
    h.getRegionRect = [](IxControlImpl *impl, int32_t i) { return R(impl)->regions.at(size_t(i)).rect; };
    h.setRegion = [](IxControlImpl *impl, int32_t i, const ZTRealRect *rect, const ZTRealPoint *p, int32_t key) {
        Record::Region &r = R(impl)->regions.at(size_t(i));
        // A null pointer means that part stays as it is. The key is stored only together with
        // proportions, so a call that changes just the rectangle leaves the old key.
        if (rect)
            r.rect = *rect;
        if (p) {
            r.proportions = *p;
            r.key = key;
        }
    };
    h.removeRegion = [](IxControlImpl *impl, int32_t i) {
        R(impl)->regions.erase(R(impl)->regions.begin() + i);
        // Removing the current region leaves none current, since its index no longer names it.
        if (R(impl)->current == i)
            R(impl)->current = -1;
    };
    h.getRegionCount = [](IxControlImpl *impl) { return int32_t(R(impl)->regions.size()); };
    h.getCurrentRegion = [](IxControlImpl *impl) { return R(impl)->current; };
    h.setCurrentRegion = [](IxControlImpl *impl, int32_t i) { R(impl)->current = i; };
    h.getViewValue = [](IxControlImpl *impl, int32_t which) { return R(impl)->values[which]; };
    h.setViewValue = [](IxControlImpl *impl, int32_t which, double v) { R(impl)->values[which] = v; };
    h.addPrimitive = [](IxControlImpl *impl, const IxPrimitive *p) {
        R(impl)->primitives.push_back(p);
        return 0;
    };
    h.clearPrimitives = [](IxControlImpl *impl) { R(impl)->primitives.clear(); };
    return h;
}

class Window : public IxWindow {
public:
    Window() : IxWindow(-1, -1) {}
    int32_t GetWindowKind() override { return 1; }
    int32_t IsShown() override { return 0; }
};

class IxDataControlsTest : public ::testing::Test {
protected:
    // Resets the switch for each test, because one of them leaves it false.
    void SetUp() override { gMake = true; }
    testsupport::ScopedSlot<IxControlHost> slot{IxControlHostSlot, Routines};
    // Declared after slot and so destroyed before it; the window's controls can still reach the
    // destroy routine.
    Window window;
};

MCDataBas2 *Model(int n) {
    // A made-up address that is distinct for each n, such as 0x2000 for 2. It may be compared but
    // never dereferenced.
    return reinterpret_cast<MCDataBas2 *>(0x1000 * n);
}

TEST_F(IxDataControlsTest, TheListBoxListsEveryModelOnceInFirstUseOrder) {
    auto *list = new IxListBox(&window, 0xAD7F6);
    EXPECT_EQ(list->GetControlType(), 8);
    list->SetListData(Model(1));
    list->SetListData(Model(2));
    // Showing the first model again must not list it twice: the calls 1, 2, 1, 3 leave 1, 2, 3.
    list->SetListData(Model(1));
    list->AddListData(Model(3));
    const MCDataBas2Arr &views = list->GetListViews();
    ASSERT_EQ(views.GetCount(), 3);
    EXPECT_EQ(views.GetAt(0), Model(1));
    EXPECT_EQ(views.GetAt(1), Model(2));
    EXPECT_EQ(views.GetAt(2), Model(3));
    // Adding model 3 only listed it. The model shown is still the one from the last SetListData
    // call.
    EXPECT_EQ(list->GetListData(), Model(1)) << "the one shown last";
}

TEST_F(IxDataControlsTest, TheListBoxsOneSelectedRowIsMinusOneForNoneOrSeveral) {
    auto *list = new IxListBox(&window, 0xAD7F6);
    Record *r = R(list->GetImpl());
    // Three selections are tried: an empty one gives -1, {4} gives 4 and {1, 4} gives -1 again, so
    // the answer is a row only when it is unambiguous.
    EXPECT_EQ(list->GetSelectedRow(), -1);
    r->selected = {4};
    EXPECT_EQ(list->GetSelectedRow(), 4);
    r->selected = {1, 4};
    EXPECT_EQ(list->GetSelectedRow(), -1);
    list->SetDropRow(3, 1);
    EXPECT_EQ(list->GetDropRow(), 3);
}

TEST_F(IxDataControlsTest, WithoutAnImplementationEveryOperationAnswersItsDefault) {
    // Must come before the controls are made, because each asks for its implementation on
    // construction.
    gMake = false;
    auto *list = new IxListBox(&window, 1);
    auto *tree = new IxTreeCtrl(&window, 2);
    auto *images = new IxImageList(&window, 3);
    // Start at 5 so that the -1 values below prove the call wrote both outputs.
    int32_t row = 5, column = 5;
    EXPECT_EQ(list->GetCurrentCell(row, column), 0);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    EXPECT_EQ(list->GetSelectedCount(), 0);
    EXPECT_EQ(list->GetSelectedRowAt(0), -1);
    EXPECT_EQ(list->GetRowAtPoint(1, 1, 0), -1);
    EXPECT_EQ(list->GetFirstRowHeight(), 0);
    EXPECT_EQ(list->GetListData(), nullptr);
    // The list of models belongs to the control itself, while the shown model is the
    // implementation's, so the call is half effective here: one entry listed, but nothing shown.
    list->SetListData(Model(1));
    EXPECT_EQ(list->GetListViews().GetCount(), 1) << "listed even without a host";
    ZTKeyArr keys;
    (void)keys.Add(9);
    tree->GetSelectedNodes(keys);
    EXPECT_EQ(keys.GetCount(), 0) << "emptied first";
    EXPECT_EQ(tree->GetNodeAtPoint(1, 1), -1);
    EXPECT_EQ(tree->GetDropNode(), -1);
    EXPECT_EQ(images->GetSelectedItemAt(0), -1);
    EXPECT_EQ(images->GetDropMark(), 0);
    EXPECT_EQ(images->GetData(), nullptr);
}

TEST_F(IxDataControlsTest, TheTreesOptionsGoToTheirNumbers) {
    auto *tree = new IxTreeCtrl(&window, 2);
    EXPECT_EQ(tree->GetControlType(), 18);
    // Each flag is the opposite of the record's starting value, so a setter that did nothing would
    // leave a visible difference.
    tree->SetAllowSelectBelow(0);
    tree->SetAllowSelectAbove(0);
    tree->SetAllowSelectExtend(0);
    tree->SetMultiSelect(1);
    tree->SetClickSelect(0);
    tree->SetClearOnEmptyClick(0);
    Record *r = R(tree->GetImpl());
    // Skips slot 0 and compares slots 1 to 6. Multiple selection, the only option switched on, has
    // to land in slot 4.
    EXPECT_EQ(std::vector<int32_t>(r->options + 1, r->options + 7), (std::vector<int32_t>{0, 0, 0, 1, 0, 0}));
    ZTKeyArr keys;
    (void)keys.Add(7);
    (void)keys.Add(3);
    tree->SetSelectedNodes(keys);
    ZTKeyArr back;
    tree->GetSelectedNodes(back);
    EXPECT_EQ(back.GetCount(), 2);
    // The order of the keys survives the round trip: 7 was added first and comes back first.
    EXPECT_EQ(back.GetAt(0), 7);
    tree->SetDropNode(3);
    EXPECT_EQ(tree->GetDropNode(), 3);
}

TEST_F(IxDataControlsTest, TheImageListsDataAndDropMark) {
    auto *images = new IxImageList(&window, 3);
    EXPECT_EQ(images->GetControlType(), 6);
    // Another address that is only compared; the control must hand it through without reading it.
    auto *data = reinterpret_cast<ZTImageListData *>(0x2000);
    images->SetData(data);
    EXPECT_EQ(images->GetData(), data);
    images->SetDropItem(4, 1);
    EXPECT_EQ(images->GetDropItem(), 4);
    EXPECT_EQ(images->GetDropMark(), 1);
}

TEST_F(IxDataControlsTest, RegionsFitTheirProportionsFromTheTopLeftCorner) {
    struct Case {
        ZTRealRect rect;
        ZTRealPoint proportions;
        ZTRealRect fitted;
    };
    // Rectangles as (left, top, right, bottom).
    const Case cases[] = {
        {ZTRealRect(0, 0, 50, 100), ZTRealPoint(1, 1), ZTRealRect(0, 0, 50, 50)},
        {ZTRealRect(0, 0, 100, 50), ZTRealPoint(2, 1), ZTRealRect(0, 0, 100, 50)},
        {ZTRealRect(10, 20, 110, 60), ZTRealPoint(1, 2), ZTRealRect(10, 20, 30, 60)},
        {ZTRealRect(0, 0, 40, 30), ZTRealPoint(0, 0), ZTRealRect(0, 0, 40, 30)},
    };
    auto *view = new IxImageView(&window, 4);
    EXPECT_EQ(view->GetControlType(), 7);
    // Each case is checked twice, once through the static function and once through a region. The
    // regions pile up, so the view has four after the loop.
    for (const Case &c : cases) {
        ZTRealRect r = c.rect;
        IxImageView::FitToProportions(r, c.proportions);
        EXPECT_EQ(r, c.fitted) << c.rect.right << " " << c.rect.bottom;
        view->AddRegion(c.rect);
        // A new region goes to the end, so its index is the count minus one.
        const int32_t last = int32_t(R(view->GetImpl())->regions.size()) - 1;
        view->SetRegionAspect(last, c.proportions, 7);
        EXPECT_EQ(view->GetRegionRect(last), c.fitted);
        // The key is stored even for 0:0 proportions, where the rectangle does not change.
        EXPECT_EQ(R(view->GetImpl())->regions.back().key, 7);
    }
    // Replacing all regions fits each and clears the current one.
    view->SetCurrentRegion(1);
    EXPECT_EQ(view->GetCurrentRegion(), 1);
    // With four regions the valid indices are 0 to 3, so 4 is the first one out of range and the
    // current region stays 1.
    view->SetCurrentRegion(4);
    EXPECT_EQ(view->GetCurrentRegion(), 1) << "an index equal to the count is ignored";
    // The three arrays run in parallel: the entry at one index in each describes the same region.
    ZTRealRectArr rects;
    (void)rects.Add(ZTRealRect(0, 0, 50, 100));
    ZTRealPointArr proportions;
    (void)proportions.Add(ZTRealPoint(1, 1));
    ZTKeyArr keys;
    (void)keys.Add(42);
    view->SetRegions(rects, proportions, keys);
    // The four earlier regions are gone and only the new one is left, already fitted from 50 by
    // 100 to 50 by 50.
    ASSERT_EQ(R(view->GetImpl())->regions.size(), 1u);
    EXPECT_EQ(view->GetRegionRect(0), ZTRealRect(0, 0, 50, 50));
    EXPECT_EQ(R(view->GetImpl())->regions[0].key, 42);
    EXPECT_EQ(view->GetCurrentRegion(), -1);
    view->SetZoom(150);
    view->SetMirror(3);
    EXPECT_DOUBLE_EQ(view->GetZoom(), 150);
    // The fake keeps each view value as a double, and the mirror setting comes back as the same
    // whole number.
    EXPECT_EQ(view->GetMirror(), 3);
}

TEST_F(IxDataControlsTest, APrimitiveViewHandsItsPrimitivesToTheHost) {
    auto *view = new IxPrimitiveView(&window, 5);
    EXPECT_EQ(view->GetControlType(), 11);
    const auto *p = reinterpret_cast<const IxPrimitive *>(0x3000);
    // The result is the host routine's own code, 0 here. The view passes the pointer on and must
    // not read through it, as nothing lives at that address.
    EXPECT_EQ(view->AddPrimitive(p), 0);
    EXPECT_EQ(R(view->GetImpl())->primitives.size(), 1u);
    view->Clear();
    EXPECT_TRUE(R(view->GetImpl())->primitives.empty());
}

TEST(IxRgbTest, ComponentsKeepSixteenBitsAndWhiteIsExact) {
    EXPECT_TRUE(IxRgb(255, 255, 255).IsWhite());
    // One component off by one is enough to stop a colour from being white.
    EXPECT_FALSE(IxRgb(255, 255, 254).IsWhite());
    IxRgb c;
    EXPECT_EQ(c.GetRed(), 0);
    // Only the low sixteen bits are kept: 0x12345 becomes 0x2345, with no clamping to 255 or
    // 65535.
    c.Set(0x12345, 2, 3);
    EXPECT_EQ(c.GetRed(), 0x2345);
    IxRgbArr colours;
    ASSERT_EQ(colours.Add(IxRgb(1, 2, 3)), 0);
    ASSERT_EQ(colours.Add(IxRgb(255, 255, 255)), 0);
    IxRgbArr copy;
    ASSERT_EQ(copy.CopyFrom(colours), 0);
    ASSERT_EQ(copy.GetCount(), 2);
    // Items come back as untyped entries, hence the cast. The copy keeps both the order and the
    // components.
    EXPECT_EQ(static_cast<IxRgb *>(copy.ItemAt(0))->GetGreen(), 2);
    EXPECT_TRUE(static_cast<IxRgb *>(copy.ItemAt(1))->IsWhite());
}

} // namespace ix_data_controls_test

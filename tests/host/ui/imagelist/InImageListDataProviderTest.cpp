// The image list on the headless host: the wrapping grid, clicks with and without modifier keys,
// the hit square of tall items, the drop highlight, drawing through the items and the model's view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDrawPrimitive.h"
#include "base/core/misc/ZTImageListData.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/imagelist/InImageList.h"
#include "host/ui/imagelist/InImageListDataProvider.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_image_list_data_provider_test {

using Keys = std::vector<int32_t>;
using Changes = std::vector<ClassID>;
// Change ids that TakeChanges passes on: the first follows a changed selection, the second a
// double click on an item.
constexpr ClassID kSelection = 0xAD00C, kActivated = 0xAD00E;

// Items that note the frame they are drawn into.
class Thumbnail : public ZTDrawPrimitive {
public:
    void Draw(InCustomGraphicsPort &port) override {
        // The frame is taken from the port, so the log shows where the list placed the cell.
        // Coordinates are cut to whole numbers, and the entry order in the shared log is the
        // drawing order.
        const PMRect &f = port.m_frame;
        drawn->push_back(std::to_string(index) + " " + std::to_string(int(f.Left())) + " " +
                         std::to_string(int(f.Top())) + " " + std::to_string(int(f.Right())) + " " +
                         std::to_string(int(f.Bottom())));
    }
    void Reset() override {}
    int32_t IsDefault() const override { return 0; }
    ZTDrawPrimitive *Clone() const override { return nullptr; }
    int32_t index = 0;
    std::vector<std::string> *drawn = nullptr;
};

// A model whose keys equal its indexes, so selected keys can be compared directly with item
// numbers. Each item holds a pointer to this object's log; a copied or moved model would leave its
// items writing to the old one.
class Thumbnails : public ZTImageListData {
public:
    Thumbnails(int32_t n, uint16_t w, uint16_t h) : items(size_t(n)), width(w), height(h) {
        for (int32_t i = 0; i < n; ++i) {
            items[size_t(i)].index = i;
            items[size_t(i)].drawn = &drawn;
        }
    }
    int32_t GetCount() override { return count; }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    ZTDrawPrimitive *GetItem(int32_t index) override {
        // The bound is GetCount, not the vector's size, so a test can shorten the list by lowering
        // count while the items stay in place.
        return index >= 0 && index < GetCount() ? &items[size_t(index)] : nullptr;
    }
    uint16_t GetCellWidth() override { return width; }
    uint16_t GetCellHeight() override { return height; }

    std::vector<Thumbnail> items;
    // Initialised from items, which must therefore stay declared before it.
    int32_t count = int32_t(items.size());
    uint16_t width, height;
    std::vector<std::string> drawn;
};

// Seven items 50 wide and 60 high; the window at (100, 50), the list at (10, 20) in it, its
// content area 120 wide and 145 high.
class ImageListHost {
public:
    // The control takes 15 from each direction before the content area: 135 wide leaves 120, and
    // 160 high leaves 145.
    explicit ImageListHost(double width = 135) {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        window = host.NewWindow(PMRect(100, 50, 500, 350), 0x7F0020);
        InterfacePtr<IPanelControlData> children(window, IPanelControlData::kDefaultIID);
        InterfacePtr<IControlView> editors(
            static_cast<IControlView *>(CreateObject(0xAD0F4, IControlView::kDefaultIID)));
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0xAD0FB, IControlView::kDefaultIID)));
        if (!children || !editors || !view) {
            // ASSERT macros return from the function and cannot be used in a constructor, so the
            // failure is recorded by hand. Leaving here keeps panel null, which the destructor
            // tests.
            ADD_FAILURE() << "the image list's classes are missing";
            return;
        }
        // The list boxes' editor panel, which the create data looks for beside the control.
        editors->Init(0xAD005, PMRect(0, 0, 0, 0), 0);
        children->AddWidget(editors.get(), -1, 0);
        view->Init(0xAD7F8, PMRect(10, 20, 10 + width, 180), 0);
        children->AddWidget(view.get(), -1, 0);
        // A raw pointer that takes no reference of its own; the fixture relies on the control
        // staying alive as a child of the window.
        panel = view.get();
        InterfacePtr<IInCreateData> create(panel, IInCreateData::kDefaultIID);
        EXPECT_TRUE(create && create->CreateWidgets() == 0);
        InterfacePtr<IObserver> observer(panel, IObserver::kDefaultIID);
        if (observer)
            observer->AutoAttach();
        // The model goes in before Relayout, which needs its count and cell size for the grid. The
        // notifications raised by this setup are then dropped, so a test's first TakeChanges holds
        // only what the test caused.
        P().SetImageListData(&model);
        P().SetAttached(1);
        P().Relayout();
        (void)host.TakeNotifications();
    }
    // Members are destroyed in reverse order, so model goes before host. Detaching it here keeps
    // the control, which still exists then, from holding a pointer to a destroyed model.
    ~ImageListHost() {
        if (panel)
            P().SetImageListData(nullptr);
    }
    // Gives the tests the concrete class rather than its interface. Needs a panel, and the
    // reference is good only while that panel lives.
    InImageListDataProvider &P() {
        InterfacePtr<IInImageListDataProvider> p(panel, IInImageListDataProvider::kDefaultIID);
        return *dynamic_cast<InImageListDataProvider *>(p.get());
    }
    // Keys come in the order the provider stores them, which is the order of selection and not of
    // index.
    Keys Selected() {
        Keys out;
        for (int32_t i = 0; i < P().GetSelectedItemCount(); ++i)
            out.push_back(P().GetSelectedItem(i));
        return out;
    }
    // Empties the host's queue, so each call reports only what happened since the last one.
    // Notifications of other protocols are discarded along with it.
    Changes TakeChanges() {
        Changes out;
        for (const hostsim::Notification &n : host.TakeNotifications())
            if (n.protocol == 0xAD005)
                out.push_back(n.change);
        return out;
    }
    // A point in the cell of (row, column), dy below the cell's top (no scrolling).
    static SysPoint In(int32_t row, int32_t column, int32_t dy = 30) {
        // 110 and 70 are the window's origin plus the list's place in it. In(1, 1) gives (110 + 50
        // + 25, 70 + 60 + 30) = (185, 160), the middle of item 3.
        return SysPoint{110 + column * 50 + 25, 70 + row * 60 + dy};
    }
    void Click(SysPoint at, int32_t modifiers = 0) {
        (void)host.Press(at, modifiers);
        (void)host.Release(at, modifiers);
    }

    testsupport::HostDriver host;
    // Declared after host and so destroyed before it; see the destructor.
    Thumbnails model{7, 50, 60};
    IPMUnknown *window = nullptr;
    IControlView *panel = nullptr;
};

TEST(InImageListDataProviderTest, TheGridWrapsAtTheContentWidth) {
    ImageListHost f;
    InImageListDataProvider &p = f.P();
    // 120 / 50 gives two whole columns, and seven items then need four rows, the last one half
    // filled.
    EXPECT_EQ(p.GetColumnCount(), 2);
    EXPECT_EQ(p.GetRowCount(), 4);
    // Row 3, column 0 is 3 * 2 + 0 = 6, the last item; column 1 would be 7, which equals the
    // count.
    EXPECT_EQ(p.GetItemIndex(3, 0), 6);
    EXPECT_EQ(p.GetItemIndex(3, 1), -1) << "past the last item";
    EXPECT_EQ(p.GetItemIndex(0, 2), -1);
    EXPECT_EQ(p.GetItemIndex(-1, 0), -1);
    int32_t row = -1, column = -1;
    p.GetItemCell(5, row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);
    // The range is cut to the four rows there are: 4 * 60 = 240.
    EXPECT_DOUBLE_EQ(p.GetRowsHeight(0, 99), 240.0);
    // 145 high: two rows fit, the bar runs to 2.
    EXPECT_EQ(p.ScrollVerticallyBy(10), -2);
    // The ten rows asked for were cut to two, reported with the opposite sign: 2 * 60 = 120.
    EXPECT_DOUBLE_EQ(p.GetScrollY(), 120.0);
    p.ScrollToItem(0);
    EXPECT_DOUBLE_EQ(p.GetScrollY(), 0.0);
}

TEST(InImageListDataProviderTest, AnAreaNarrowerThanAnItemHasNoGrid) {
    ImageListHost narrow(55); // a content area 40 wide
    EXPECT_EQ(narrow.P().GetColumnCount(), 0);
    EXPECT_EQ(narrow.P().GetRowCount(), 0);
    EXPECT_EQ(narrow.P().GetItemIndex(0, 0), -1);
}

TEST(InImageListDataProviderTest, ClicksSelectWithOneMessageEach) {
    ImageListHost f;
    // The steps share one fixture, and each starts from the selection the one before it left, so
    // they cannot be reordered. An added item goes to the end: 1 joins {0, 2, 3} as {0, 2, 3, 1}.
    struct Step {
        const char *what;
        SysPoint at;
        int32_t modifiers;
        Keys selected;
        Changes changes;
    };
    // Rows 0 and 1 show: items 0 to 3.
    const Step steps[] = {
        {"plain click on item 3", ImageListHost::In(1, 1), 0, {3}, {kSelection}},
        {"again: nothing changes", ImageListHost::In(1, 1), 0, {3}, {}},
        {"shift-click on item 0 runs to the first selected",
         ImageListHost::In(0, 0),
         IEvent::kShift,
         {0, 1, 2, 3},
         {kSelection}},
        {"control-click on a selected item", ImageListHost::In(0, 1), IEvent::kControl, {0, 2, 3}, {kSelection}},
        {"control-click adds", ImageListHost::In(0, 1), IEvent::kControl, {0, 2, 3, 1}, {kSelection}},
        {"a plain click on a selected item changes nothing", ImageListHost::In(1, 0), 0, {0, 2, 3, 1}, {}},
        {"control-click takes item 2 off", ImageListHost::In(1, 0), IEvent::kControl, {0, 3, 1}, {kSelection}},
        {"a plain click on it keeps only it", ImageListHost::In(1, 0), 0, {2}, {kSelection}},
    };
    for (const Step &s : steps) {
        f.Click(s.at, s.modifiers);
        EXPECT_EQ(f.Selected(), s.selected) << s.what;
        EXPECT_EQ(f.TakeChanges(), s.changes) << s.what;
    }
    (void)f.host.DoubleClick(ImageListHost::In(0, 1));
    // The double click on item 1 sends the activation alone. The selection is still item 2, as the
    // last check shows.
    EXPECT_EQ(f.TakeChanges(), (Changes{kActivated}));
    f.P().SetListSelectable(0);
    f.Click(ImageListHost::In(0, 0));
    EXPECT_EQ(f.Selected(), (Keys{2})) << "not selectable: a hit changes nothing";
}

// The hit square is one item high: a press low in a tall item is a press on it.
TEST(InImageListDataProviderTest, APressLowInATallItemHitsIt) {
    ImageListHost f;
    // 55 is more than the item's width of 50 but less than its height of 60, so a square as high
    // as the item is wide would miss this press.
    f.Click(ImageListHost::In(0, 0, 55));
    EXPECT_EQ(f.Selected(), (Keys{0}));
    f.Click(ImageListHost::In(1, 0, 55));
    EXPECT_EQ(f.Selected(), (Keys{2}));
    // With three items the cell of row 1, column 1 holds none: a press there clears, once.
    f.model.count = 3;
    (void)f.TakeChanges();
    // Index 1 * 2 + 1 = 3 is no longer below the count. Item 2 was selected, so the first press
    // has something to clear and sends a message; the second has not.
    f.Click(ImageListHost::In(1, 1));
    EXPECT_EQ(f.Selected(), (Keys{}));
    EXPECT_EQ(f.TakeChanges(), (Changes{kSelection}));
    f.Click(ImageListHost::In(1, 1));
    EXPECT_EQ(f.TakeChanges(), (Changes{}));
}

TEST(InImageListDataProviderTest, SelectionAnswers) {
    ImageListHost f;
    InImageListDataProvider &p = f.P();
    p.SetItemRangeSelected(1, 3, 1, 1);
    p.SetItemRangeSelected(1, 3, 1, 1);
    EXPECT_EQ(f.TakeChanges(), (Changes{kSelection})) << "one message, and none when nothing changed";
    EXPECT_EQ(p.GetSelectedItem(2), 3);
    // 0 is also a valid item, so a caller must check the index against GetSelectedItemCount first.
    EXPECT_EQ(p.GetSelectedItem(3), 0) << "out of range answers 0";
    EXPECT_EQ(p.GetSelectedItem(-1), 0);
    InImageList &list = *p.GetList();
    list.SelectOnly(6);
    ZTKeyArr keys;
    list.GetSelection(keys);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(keys.GetAt(0), 6);
    EXPECT_EQ(list.IsSelected(6), 1);
    ZTKeyArr wanted;
    (void)wanted.Add(4);
    (void)wanted.Add(0);
    list.SetSelection(wanted);
    // The order handed in is kept, not sorted.
    EXPECT_EQ(f.Selected(), (Keys{4, 0}));
    EXPECT_EQ(f.TakeChanges(), (Changes{})) << "the model's view selects without messages";
    // Detaching the model clears the selection and the model's link to its view; attaching it
    // again restores the link.
    p.SetImageListData(nullptr);
    EXPECT_EQ(p.GetSelectedItemCount(), 0);
    EXPECT_EQ(f.model.GetView(), nullptr);
    p.SetImageListData(&f.model);
    EXPECT_EQ(f.model.GetView(), p.GetList());
}

TEST(InImageListDataProviderTest, TheDropHighlightFramesTheItemUntilRelease) {
    ImageListHost f;
    InImageListDataProvider &p = f.P();
    (void)f.host.Drawing().TakeInvalidations();
    // The second identical call must not invalidate again, so one entry is expected.
    p.SetHighlightItem(3, 1);
    p.SetHighlightItem(3, 1);
    EXPECT_EQ(f.host.Drawing().TakeInvalidations().size(), 1u);
    EXPECT_EQ(p.HasFeedback(), 1);
    f.host.Drawing().DrawWidget(f.panel, SysRect{});
    bool framed = false;
    // The frame is looked for among the nested operations. Item 3 fills 60 80 110 140 in window
    // coordinates, and 4 points inside that is 64 84 106 136.
    for (const hostsim::ui::DrawOp &op : f.host.TakeDrawing(f.window))
        for (const hostsim::ui::DrawOp &inner : op.nested)
            framed = framed || inner.ToString() == "rectstroke 64 84 106 136";
    EXPECT_TRUE(framed) << "item 3 in row 1, column 1, 4 points inside";
    f.Click(ImageListHost::In(0, 0));
    EXPECT_EQ(p.HasFeedback(), 0) << "the release removes it";
    // The release hides the frame but the item stays remembered, which is why naming it again with
    // the same flag brings nothing back.
    EXPECT_EQ(p.GetHighlightItem(), 3);
    (void)f.host.Drawing().TakeInvalidations();
    p.SetHighlightItem(3, 1);
    EXPECT_EQ(p.HasFeedback(), 0) << "the same item and flag again change nothing";
    p.SetHighlightItem(2, 0);
    EXPECT_EQ(p.GetHighlightItem(), -1) << "flag 0 removes the item";
}

TEST(InImageListDataProviderTest, ItemsDrawIntoTheirCells) {
    ImageListHost f;
    f.host.Drawing().DrawWidget(f.panel, SysRect{});
    (void)f.host.TakeDrawing(f.window);
    // Rows 0 and 1 show in full and 25 points of row 2 remain, so the count is a lower bound. It
    // also guards the indexing below.
    ASSERT_GE(f.model.drawn.size(), 4u) << "the rows that show";
    // Index, left, top, right, bottom in window coordinates: the list's origin (10, 20) plus 50
    // for each column and 60 for each row.
    EXPECT_EQ(f.model.drawn[0], "0 10 20 60 80");
    EXPECT_EQ(f.model.drawn[1], "1 60 20 110 80");
    EXPECT_EQ(f.model.drawn[2], "2 10 80 60 140");
}

} // namespace in_image_list_data_provider_test

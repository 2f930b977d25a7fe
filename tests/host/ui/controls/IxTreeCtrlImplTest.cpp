// The framework's tree control on the host: the controller and options pushed in one go when the
// widget is initialised, the selection by node key without messages, node hits, the drop node and
// the provider's messages turned into the window's tree events.
#include <gtest/gtest.h>

#include "base/core/container/ZTKeyArr.h"
#include "host/ui/controls/IxTreeCtrlImpl.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/tree/InTreeCtrlDataProvider.h"
#include "host/ui/tree/_InTreeLB.h"
#include "ix/window/IxTreeCtrl.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "tests/host/ui/tree/TreeHost.h"

namespace ix_tree_ctrl_impl_test {

using namespace controlshost;
using Keys = std::vector<int32_t>;
constexpr WidgetID kTree = 0xAD7F7;

// The order of the answer is kept, because the selection test tells by it which nodes were left
// alone and which were added.
Keys KeysOf(const IxTreeCtrl &tree) {
    ZTKeyArr keys;
    tree.GetSelectedNodes(keys);
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

class IxTreeCtrlImplTest : public ::testing::Test {
protected:
    // Only the framework object is made here. The widget waits for MakeWidget, so a test can set
    // options while no widget of that id exists.
    void SetUp() override {
        // The list boxes' editor panel, which the create data would make otherwise.
        ASSERT_NE(f.Add(kPanel, 0xAD005, PMRect(0, 0, 0, 0)), nullptr);
        tree = new IxTreeCtrl(f.dialog, kTree);
    }
    // A failed ASSERT ends only this helper and not the test that called it.
    void MakeWidget() {
        widget = f.Add(treehost::kTreeClass, kTree, PMRect(10, 20, 210, 180));
        ASSERT_NE(widget, nullptr);
        InterfacePtr<IInCreateData> create(widget, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create && create->CreateWidgets() == 0);
    }
    // Provider answers null when there is no widget or no such provider, and then there is no
    // controller to take back.
    void TearDown() override {
        if (InTreeCtrlDataProvider *p = Provider())
            p->SetController(nullptr);
    }
    // The smart pointer ends with this method, so the raw pointer returned is good only as long as
    // the widget keeps its provider. The cast to the concrete class is needed for the getters the
    // tests read.
    InTreeCtrlDataProvider *Provider() {
        InterfacePtr<IInTreeCtrlDataProvider> p(widget, IInTreeCtrlDataProvider::kDefaultIID);
        return dynamic_cast<InTreeCtrlDataProvider *>(p.get());
    }
    IxTreeCtrlImpl &Impl() { return *dynamic_cast<IxTreeCtrlImpl *>(tree->GetImpl()); }

    // Declared before the host and so destroyed after it: the controller is still alive while the
    // widgets go down.
    treehost::LoadingController controller;
    ControlsHost f;
    IControlView *widget = nullptr;
    // The dialog owns it.
    IxTreeCtrl *tree = nullptr;
};

TEST_F(IxTreeCtrlImplTest, ControllerAndOptionsWaitForTheWidgetAndArriveTogether) {
    tree->SetController(&controller);
    tree->SetAllowSelectBelow(0);
    tree->SetMultiSelect(1);
    tree->SetClearOnEmptyClick(0);
    // Without a widget the two queries differ in their empty answer: 0 for the drop node, -1 for a
    // node at a point.
    EXPECT_EQ(tree->GetDropNode(), 0) << "no widget yet";
    EXPECT_EQ(tree->GetNodeAtPoint(5, 5), -1);
    EXPECT_EQ(Impl().GetAllowSelectBelow(), 0);
    EXPECT_EQ(Impl().GetSpareOption(), 1) << "option 7 starts at 1";
    MakeWidget();
    EXPECT_EQ(Provider()->GetController(), nullptr) << "nothing reaches the widget before it is initialised";
    ControlsHost::Connect(tree);
    InTreeCtrlDataProvider &p = *Provider();
    EXPECT_EQ(p.GetController(), &controller);
    // Exactly one entry: the controller is attached once, not again for each option that is
    // pushed.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"attach"}));
    // Switching off selection below arrives as the ancestors option alone; the descendants and
    // any-parent options stay at 1.
    EXPECT_EQ(p.GetAllowWithAncestors(), 0);
    EXPECT_EQ(p.GetAllowWithDescendants(), 1);
    EXPECT_EQ(p.GetAllowAnyParent(), 1);
    EXPECT_EQ(p.GetMultiSelect(), 1);
    EXPECT_EQ(p.GetSelectionEnabled(), 1);
    EXPECT_EQ(p.GetClearOnEmptyClick(), 0);
    EXPECT_EQ(p.GetSpareOption(), 1);
    tree->SetClickSelect(0);
    EXPECT_EQ(p.GetSelectionEnabled(), 0) << "pushed at once while the widget exists";
    // Detach takes the controller from the provider but the implementation remembers it, which is
    // what lets Init hand it back without another SetController.
    tree->GetImpl()->Detach();
    EXPECT_EQ(p.GetController(), nullptr);
    EXPECT_EQ(controller.calls.back(), "detach");
    tree->GetImpl()->Init();
    EXPECT_EQ(p.GetController(), &controller) << "given back at the next initialisation";
}

TEST_F(IxTreeCtrlImplTest, TheSelectionByKeyChangesOnlyWhatDiffers) {
    MakeWidget();
    tree->SetController(&controller);
    ControlsHost::Connect(tree);
    _InTreeLB &t = *Provider()->GetTree();
    // Keys follow the order of adding, starting at 1: a is 1, b is 2, c is 3.
    for (const char16_t *text : {u"a", u"b", u"c"})
        (void)t.AddNode(ZTWString(text), 0, -1, 0, 0, 0, 0);
    ZTKeyArr wanted;
    (void)wanted.Add(3);
    (void)wanted.Add(1);
    tree->SetSelectedNodes(wanted);
    EXPECT_EQ(KeysOf(*tree), (Keys{3, 1}));
    (void)f.host.Drawing().TakeInvalidations();
    tree->SetSelectedNodes(wanted);
    // No messages are sent in either case, so a redraw is the visible trace of a provider call.
    // The invalidations of the first selection were drained just before, or they would be counted
    // here.
    EXPECT_TRUE(f.host.Drawing().TakeInvalidations().empty()) << "the same selection: no provider call";
    ZTKeyArr other;
    (void)other.Add(2);
    (void)other.Add(3);
    tree->SetSelectedNodes(other);
    // Going from {3, 1} to 2 and 3 drops 1, leaves 3 in place and appends 2. Clearing and
    // selecting anew in the wanted order would give {2, 3}.
    EXPECT_EQ(KeysOf(*tree), (Keys{3, 2}));
    EXPECT_TRUE(f.host.TakeNotifications().empty()) << "no messages";
    // Rows are 20 high from the control's top edge.
    EXPECT_EQ(tree->GetNodeAtPoint(50, 25), 2);
    EXPECT_EQ(tree->GetNodeAtPoint(50, 100), -1) << "below the last row";
    tree->SetDropNode(2);
    EXPECT_EQ(tree->GetDropNode(), 2);
    // The drop node is shown through the provider's hot node, so setting one sets the other.
    EXPECT_EQ(Provider()->GetHotNode(), 2);
}

TEST_F(IxTreeCtrlImplTest, TheTreesMessagesBecomeTreeEvents) {
    MakeWidget();
    tree->SetController(&controller);
    ControlsHost::Connect(tree);
    struct Case {
        int32_t protocol;
        int32_t change;
        int32_t handled;
        const char *event;
    };
    // The numbers of protocols and changes overlap: 0xAD003 is the tree's protocol and also a
    // change it does not handle. Events run 1 to 4 while the changes skip that one.
    const Case cases[] = {
        {0xAD003, 0xAD000, 1, "1"},     {0xAD003, 0xAD001, 1, "2"},
        {0xAD003, 0xAD002, 1, "3"},     {0xAD003, 0xAD004, 1, "4"},
        {0xAD003, 0xAD003, 0, nullptr}, {0xAD002, 0xAD000, 0, nullptr}}; // the list box's protocol is not the tree's
    for (const Case &c : cases) {
        f.dialog->events.clear();
        EXPECT_EQ(ControlsHost::Dispatch(tree, kTree, c.protocol, c.change), c.handled) << c.change;
        EXPECT_EQ(f.dialog->events, c.event ? std::vector<std::string>{std::to_string(kTree) + ":" + c.event}
                                            : std::vector<std::string>{})
            << c.change;
    }
    // A real change of the provider reaches the window.
    f.dialog->events.clear();
    (void)f.host.TakeNotifications();
    (void)Provider()->GetTree()->AddNode(ZTWString(u"a"), 0, -1, 0, 0, 0, 0);
    Provider()->SelectNode(1, 1, 1);
    // Everything queued by adding and selecting the node is dispatched, yet exactly one event,
    // "710647:1", may come out.
    for (const hostsim::Notification &n : f.host.TakeNotifications())
        (void)ControlsHost::Dispatch(tree, n.widget, n.protocol, n.change);
    EXPECT_EQ(f.dialog->events, (std::vector<std::string>{std::to_string(kTree) + ":1"}));
}

} // namespace ix_tree_ctrl_impl_test

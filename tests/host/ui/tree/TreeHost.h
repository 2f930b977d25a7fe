// A tree control in a headless window: the plug-in's tree panel (its create data makes the drawing
// area and the bars), its provider and tree list box, and a controller that records its calls and
// loads the children of a node from a table when the node is expanded.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/list/ZTTreeLB2Controller.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/tree/InTreeCtrlDataProvider.h"
#include "host/ui/tree/_InTreeLB.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace treehost {

constexpr ClassID kTreeClass = 0xAD0FA;
constexpr WidgetID kTreeId = 0xAD7F7;

// Children by node text: expanding a node whose text is in the table adds those children once.
class LoadingController : public ZTTreeLB2Controller {
public:
    void Attach(ZTTreeLB2 *) override { calls.push_back("attach"); }
    void Detach(ZTTreeLB2 *) override { calls.push_back("detach"); }
    void NodeExpanded(ZTTreeLB2 *tree, int32_t key) override {
        const ZTWString text = tree->GetNodeText(key);
        const std::u16string name(text.GetText(), size_t(text.GetLength()));
        calls.push_back("expanded " + std::to_string(key));
        if (tree->GetChildCount(key) > 0)
            return;
        auto it = children.find(name);
        if (it == children.end())
            return;
        tree->SetUpdating(1);
        for (const std::u16string &child : it->second)
            (void)tree->AddNode(ZTWString(child.c_str()), key, -1, 0, 0, 0, children.count(child) ? 1 : 0);
        tree->SetUpdating(0);
    }
    void NodeCollapsed(ZTTreeLB2 *, int32_t key) override { calls.push_back("collapsed " + std::to_string(key)); }

    std::map<std::u16string, std::vector<std::u16string>> children;
    std::vector<std::string> calls;
};

// The window sits at (100, 50) on the screen, the tree at (10, 20) in it, 200 by 160.
class TreeHost {
public:
    TreeHost() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    }
    ~TreeHost() {
        if (panel)
            Provider()->SetController(nullptr);
    }

    void Build() {
        window = host.NewWindow(PMRect(100, 50, 500, 350), 0x7F0020);
        ASSERT_NE(window, nullptr);
        InterfacePtr<IControlView> view(
            static_cast<IControlView *>(CreateObject(kTreeClass, IControlView::kDefaultIID)));
        InterfacePtr<IPanelControlData> children(window, IPanelControlData::kDefaultIID);
        ASSERT_TRUE(view && children);
        view->Init(kTreeId, PMRect(10, 20, 210, 180), 0);
        children->AddWidget(view.get(), -1, 0);
        panel = view.get();
        // The custom control's create data looks for the list boxes' editor panel beside it.
        InterfacePtr<IControlView> editors(
            static_cast<IControlView *>(CreateObject(0xAD0F4, IControlView::kDefaultIID)));
        ASSERT_TRUE(editors);
        editors->Init(0xAD005, PMRect(0, 0, 0, 0), 0);
        children->AddWidget(editors.get(), -1, 0);
        editors->Hide();
        InterfacePtr<IInCreateData> create(panel, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create);
        ASSERT_EQ(create->CreateWidgets(), 0);
        InterfacePtr<IObserver> observer(panel, IObserver::kDefaultIID);
        if (observer)
            observer->AutoAttach();
        ASSERT_NE(Provider(), nullptr);
        (void)host.TakeNotifications();
    }
    InTreeCtrlDataProvider *Provider() {
        InterfacePtr<IInTreeCtrlDataProvider> p(panel, IInTreeCtrlDataProvider::kDefaultIID);
        return dynamic_cast<InTreeCtrlDataProvider *>(p.get());
    }
    _InTreeLB &Tree() { return *Provider()->GetTree(); }
    int32_t Add(const char16_t *text, int32_t parent, int32_t index = -1, int32_t expandable = 0) {
        return Tree().AddNode(ZTWString(text), parent, index, 0, 0, 0, expandable);
    }
    // The texts of the visible rows.
    std::vector<std::u16string> Rows() {
        std::vector<std::u16string> out;
        for (int32_t r = 0; r < Tree().GetRowCount(); ++r) {
            const ZTWString t = Tree().GetNodeText(Tree().GetRowKey(r));
            out.emplace_back(t.GetText(), size_t(t.GetLength()));
        }
        return out;
    }
    std::vector<int32_t> Selected() {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < Provider()->GetSelectedNodeCount(); ++i)
            out.push_back(Provider()->GetSelectedNode(i));
        return out;
    }
    // The tree's change messages since the last call.
    std::vector<ClassID> Changes() {
        std::vector<ClassID> out;
        for (const hostsim::Notification &n : host.TakeNotifications())
            if (n.protocol == 0xAD003)
                out.push_back(n.change);
        return out;
    }
    // The screen point of a row at a distance from the cell's left edge (no scrolling).
    static SysPoint At(int32_t row, int32_t x) { return SysPoint{110 + x, 70 + row * 20 + 10}; }
    void Click(SysPoint at, int32_t modifiers = 0) {
        (void)host.Press(at, modifiers);
        (void)host.Release(at, modifiers);
    }

    testsupport::HostDriver host;
    IPMUnknown *window = nullptr;
    IControlView *panel = nullptr;
};

} // namespace treehost

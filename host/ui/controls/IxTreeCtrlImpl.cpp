#include "host/ui/controls/IxTreeCtrlImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "host/ui/tree/IInTreeCtrlDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxTreeCtrl.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace ix_tree_ctrl_impl {

// The tree's change ids and the window events they become.
struct TreeEvent {
    int32_t change;
    int32_t event;
};
constexpr TreeEvent kTreeEvents[] = {{IInTreeCtrlDataProvider::kSelectionChanged, 1},
                                     {IInTreeCtrlDataProvider::kNodeExpanded, 2},
                                     {IInTreeCtrlDataProvider::kNodeCollapsed, 3},
                                     {IInTreeCtrlDataProvider::kDoubleClicked, 4}};

} // namespace ix_tree_ctrl_impl

InterfacePtr<IInTreeCtrlDataProvider> IxTreeCtrlImpl::Provider() const {
    InterfacePtr<IControlView> widget = GetWidget();
    return InterfacePtr<IInTreeCtrlDataProvider>(widget.get(), IInTreeCtrlDataProvider::kDefaultIID);
}

int32_t IxTreeCtrlImpl::Attach() {
    AddListener(inid::kProtocolTreeCtrl, GetWidgetId());
    return 0;
}

IxControl *IxTreeCtrlImpl::GetControl() const {
    return m_owner;
}

void IxTreeCtrlImpl::Init() {
    IxControlImpl::Init();
    SyncToWidget();
}

// The implementation keeps the controller and hands it back at the next Init.
void IxTreeCtrlImpl::Detach() {
    if (InterfacePtr<IInTreeCtrlDataProvider> p = Provider())
        p->SetController(nullptr);
}

void IxTreeCtrlImpl::Push(IInTreeCtrlDataProvider &p, int32_t option, int32_t flag) {
    switch (option) {
    case 1:
        p.SetAllowWithAncestors(flag);
        break;
    case 2:
        p.SetAllowWithDescendants(flag);
        break;
    case 3:
        p.SetAllowAnyParent(flag);
        break;
    case 4:
        p.SetMultiSelect(flag);
        break;
    case 5:
        p.SetSelectionEnabled(flag);
        break;
    case 6:
        p.SetClearOnEmptyClick(flag);
        break;
    case 7:
        p.SetSpareOption(flag);
        break;
    default:
        break;
    }
}

void IxTreeCtrlImpl::SyncToWidget() {
    InterfacePtr<IInTreeCtrlDataProvider> p = Provider();
    if (!p)
        return;
    p->SetController(m_controller);
    for (int32_t option = 1; option <= 7; ++option)
        Push(*p, option, m_options[option - 1]);
}

void IxTreeCtrlImpl::SetOption(int32_t option, int32_t flag) {
    if (option < 1 || option > 7)
        return;
    m_options[option - 1] = flag;
    if (InterfacePtr<IInTreeCtrlDataProvider> p = Provider())
        Push(*p, option, flag);
}

void IxTreeCtrlImpl::SetAllowSelectBelow(int32_t flag) {
    SetOption(1, flag);
}
void IxTreeCtrlImpl::SetAllowSelectAbove(int32_t flag) {
    SetOption(2, flag);
}
void IxTreeCtrlImpl::SetAllowSelectExtend(int32_t flag) {
    SetOption(3, flag);
}
void IxTreeCtrlImpl::SetMultiSelect(int32_t flag) {
    SetOption(4, flag);
}
void IxTreeCtrlImpl::SetClickSelect(int32_t flag) {
    SetOption(5, flag);
}
void IxTreeCtrlImpl::SetClearOnEmptyClick(int32_t flag) {
    SetOption(6, flag);
}
void IxTreeCtrlImpl::SetSpareOption(int32_t flag) {
    SetOption(7, flag);
}

void IxTreeCtrlImpl::SetController(ZTTreeLB2Controller *controller) {
    m_controller = controller;
    SyncToWidget();
}

void IxTreeCtrlImpl::GetSelectedNodes(ZTKeyArr &keys) const {
    keys.FreeBlock();
    InterfacePtr<IInTreeCtrlDataProvider> p = Provider();
    if (!p)
        return;
    for (int32_t i = 0; i < p->GetSelectedNodeCount(); ++i)
        ZTDiscard(keys.AddUnique(p->GetSelectedNode(i)), "without memory a selected node is not listed");
}

void IxTreeCtrlImpl::SetSelectedNodes(const ZTKeyArr &keys) {
    InterfacePtr<IInTreeCtrlDataProvider> p = Provider();
    if (!p)
        return;
    ZTKeyArr current;
    GetSelectedNodes(current);
    for (int32_t i = 0; i < current.GetCount(); ++i)
        if (keys.Find(current.GetAt(i)) < 0)
            p->SelectNode(current.GetAt(i), 0, 0);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (current.Find(keys.GetAt(i)) < 0)
            p->SelectNode(keys.GetAt(i), 1, 0);
}

int32_t IxTreeCtrlImpl::GetNodeAtPoint(double x, double y) const {
    InterfacePtr<IInTreeCtrlDataProvider> p = Provider();
    InterfacePtr<IControlView> widget = GetWidget();
    if (!p || !widget)
        return -1;
    const PMRect frame = widget->GetFrame();
    int32_t row = -1;
    PMRect rect;
    if (!p->RowFromPoint(PMPoint(x + frame.Left(), y + frame.Top()), row, rect))
        return -1;
    return p->GetRowNode(row);
}

int32_t IxTreeCtrlImpl::GetDropNode() const {
    InterfacePtr<IInTreeCtrlDataProvider> p = Provider();
    return p ? p->GetHotNode() : 0;
}

void IxTreeCtrlImpl::SetDropNode(int32_t key) {
    if (InterfacePtr<IInTreeCtrlDataProvider> p = Provider())
        p->SetHotNode(key);
}

int32_t IxTreeCtrlImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != inid::kProtocolTreeCtrl)
        return 0;
    for (const ix_tree_ctrl_impl::TreeEvent &e : ix_tree_ctrl_impl::kTreeEvents) {
        if (e.change == param.GetChangeId()) {
            NotifyWindow(GetWidgetId(), e.event);
            return 1;
        }
    }
    return 0;
}

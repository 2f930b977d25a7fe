#include "ix/window/IxTreeCtrl.h"

#include "base/core/container/ZTKeyArr.h"

IxTreeCtrl::IxTreeCtrl(IxWindow *window, int32_t widgetId)
    : IxControl(window, widgetId, -1, -1), m_impl(CreateImpl(this, kIxTreeCtrl)) {}

IxTreeCtrl::~IxTreeCtrl() {
    DestroyImpl(m_impl);
}

void IxTreeCtrl::SetOption(int32_t option, int32_t flag) {
    if (m_impl && Host().setTreeOption)
        Host().setTreeOption(m_impl, option, flag);
}

void IxTreeCtrl::SetAllowSelectBelow(int32_t flag) {
    SetOption(1, flag);
}
void IxTreeCtrl::SetAllowSelectAbove(int32_t flag) {
    SetOption(2, flag);
}
void IxTreeCtrl::SetAllowSelectExtend(int32_t flag) {
    SetOption(3, flag);
}
void IxTreeCtrl::SetMultiSelect(int32_t flag) {
    SetOption(4, flag);
}
void IxTreeCtrl::SetClickSelect(int32_t flag) {
    SetOption(5, flag);
}
void IxTreeCtrl::SetClearOnEmptyClick(int32_t flag) {
    SetOption(6, flag);
}

void IxTreeCtrl::SetController(ZTTreeLB2Controller *controller) {
    if (m_impl && Host().setTreeController)
        Host().setTreeController(m_impl, controller);
}

void IxTreeCtrl::GetSelectedNodes(ZTKeyArr &keys) const {
    keys.FreeBlock();
    if (m_impl && Host().getSelectedNodes)
        Host().getSelectedNodes(m_impl, keys);
}

void IxTreeCtrl::SetSelectedNodes(const ZTKeyArr &keys) {
    if (m_impl && Host().setSelectedNodes)
        Host().setSelectedNodes(m_impl, keys);
}

int32_t IxTreeCtrl::GetNodeAtPoint(double x, double y) const {
    return m_impl && Host().getNodeAtPoint ? Host().getNodeAtPoint(m_impl, x, y) : -1;
}

int32_t IxTreeCtrl::GetDropNode() const {
    return m_impl && Host().getDropNode ? Host().getDropNode(m_impl) : -1;
}

void IxTreeCtrl::SetDropNode(int32_t key) {
    if (m_impl && Host().setDropNode)
        Host().setDropNode(m_impl, key);
}

// A tree over a tree controller; nodes are the controller's 32-bit keys. The selection options
// are the tree's: joining the selection below or above a selected node, extending it, several
// nodes, clicks selecting, empty clicks clearing.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class ZTKeyArr;
class ZTTreeLB2Controller;

class IxTreeCtrl : public IxControl {
public:
    IxTreeCtrl(IxWindow *window, int32_t widgetId);
    ~IxTreeCtrl() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxTreeCtrl; }
    // Options 1 to 5 in their slots.
    virtual void SetAllowSelectBelow(int32_t flag);
    virtual void SetAllowSelectAbove(int32_t flag);
    virtual void SetAllowSelectExtend(int32_t flag);
    virtual void SetMultiSelect(int32_t flag);
    virtual void SetClickSelect(int32_t flag);

    void SetController(ZTTreeLB2Controller *controller);
    void GetSelectedNodes(ZTKeyArr &keys) const;
    void SetSelectedNodes(const ZTKeyArr &keys);
    int32_t GetNodeAtPoint(double x, double y) const;
    int32_t GetDropNode() const;
    void SetDropNode(int32_t key);
    // Option 6.
    void SetClearOnEmptyClick(int32_t flag);

private:
    void SetOption(int32_t option, int32_t flag);

    IxControlImpl *m_impl;
};

// The tree control's provider interface (0xAD003): the custom control grid of every custom control
// and the tree's own operations in their fixed order. Nodes are the tree list box's keys.
#pragma once

#include <cstdint>

#include "host/ui/custom/IInCustomCtrlDataProvider.h"

class ZTTreeLB2Controller;

class IInTreeCtrlDataProvider : public IInCustomCtrlDataProvider {
public:
    enum : PMIID { kDefaultIID = 0xAD003 };

    // Change ids sent on the provider's subject under the protocol 0xAD003.
    enum : ClassID {
        kSelectionChanged = 0xAD000,
        kNodeExpanded = 0xAD001,
        kNodeCollapsed = 0xAD002,
        kDoubleClicked = 0xAD004,
    };

    virtual int32_t IsNodeSelected(int32_t key) = 0;
    virtual int32_t GetSelectedNodeCount() = 0;
    // -1 when the index is out of range.
    virtual int32_t GetSelectedNode(int32_t index) = 0;
    virtual void SelectNode(int32_t key, int32_t select, int32_t notify) = 0;
    virtual void ScrollToNode(int32_t key) = 0;
    virtual ZTTreeLB2Controller *GetController() = 0;
    virtual void SetController(ZTTreeLB2Controller *controller) = 0;
    // -1 when the row is not below the row count, 0 for a negative row.
    virtual int32_t GetRowNode(int32_t row) = 0;
    virtual int32_t GetHotNode() = 0;
    virtual void SetHotNode(int32_t key) = 0;
    virtual void SetAllowWithAncestors(int32_t flag) = 0;
    virtual int32_t GetAllowWithAncestors() = 0;
    virtual void SetAllowWithDescendants(int32_t flag) = 0;
    virtual int32_t GetAllowWithDescendants() = 0;
    virtual void SetAllowAnyParent(int32_t flag) = 0;
    virtual int32_t GetAllowAnyParent() = 0;
    virtual void SetMultiSelect(int32_t flag) = 0;
    virtual int32_t GetMultiSelect() = 0;
    virtual void SetSelectionEnabled(int32_t flag) = 0;
    virtual int32_t GetSelectionEnabled() = 0;
    virtual void SetClearOnEmptyClick(int32_t flag) = 0;
    virtual int32_t GetClearOnEmptyClick() = 0;
    virtual void SetSpareOption(int32_t flag) = 0;
    virtual int32_t GetSpareOption() = 0;
};

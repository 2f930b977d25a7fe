// The host side of a tree control: the controller and the seven selection options kept until the
// widget exists and pushed to the tree's provider (0xAD003) when it is initialised, the selection
// forwarded by node key without messages, and the provider's change messages turned into the
// window's tree events.
#pragma once

#include <cstdint>

#include "host/ui/controls/IxControlImpl.h"

class IInTreeCtrlDataProvider;
class IxTreeCtrl;
class ZTTreeLB2Controller;

class IxTreeCtrlImpl : public IxControlImpl {
public:
    explicit IxTreeCtrlImpl(IxTreeCtrl *owner) : m_owner(owner) {}

    int32_t Attach() override;
    void Init() override;
    void Detach() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;
    void RefreshTexts() override {}
    // Options 1 to 5 and 7, each pushed at once while the widget exists.
    virtual void SetAllowSelectBelow(int32_t flag);
    virtual int32_t GetAllowSelectBelow() const { return m_options[0]; }
    virtual void SetAllowSelectAbove(int32_t flag);
    virtual int32_t GetAllowSelectAbove() const { return m_options[1]; }
    virtual void SetAllowSelectExtend(int32_t flag);
    virtual int32_t GetAllowSelectExtend() const { return m_options[2]; }
    virtual void SetMultiSelect(int32_t flag);
    virtual int32_t GetMultiSelect() const { return m_options[3]; }
    virtual void SetClickSelect(int32_t flag);
    virtual int32_t GetClickSelect() const { return m_options[4]; }
    virtual void SetSpareOption(int32_t flag);
    virtual int32_t GetSpareOption() const { return m_options[6]; }
    // Option 6.
    void SetClearOnEmptyClick(int32_t flag);
    int32_t GetClearOnEmptyClick() const { return m_options[5]; }
    // The option by its number 1 to 7; other numbers do nothing.
    void SetOption(int32_t option, int32_t flag);

    void SetController(ZTTreeLB2Controller *controller);
    ZTTreeLB2Controller *GetController() const { return m_controller; }
    void GetSelectedNodes(ZTKeyArr &keys) const;
    void SetSelectedNodes(const ZTKeyArr &keys);
    // The node under a point in the control's coordinates; -1 for none.
    int32_t GetNodeAtPoint(double x, double y) const;
    int32_t GetDropNode() const;
    void SetDropNode(int32_t key);

private:
    // The provider of the widget, counted; null without widget or interface.
    InterfacePtr<IInTreeCtrlDataProvider> Provider() const;
    void SyncToWidget();
    static void Push(IInTreeCtrlDataProvider &p, int32_t option, int32_t flag);

    IxTreeCtrl *m_owner;
    ZTTreeLB2Controller *m_controller = nullptr;
    int32_t m_options[7] = {1, 1, 1, 0, 1, 1, 1};
};

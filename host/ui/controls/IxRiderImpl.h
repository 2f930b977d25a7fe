// The host side of a tab control. The pages are sub-panel windows whose window ids are the tab
// ids; their host panels go to the dialog panel's page switcher (0x62C), which shows one at a
// time under the 21-point tab strip of the rider's widget.
#pragma once

#include "base/core/container/LBArray2.h"
#include "host/ui/controls/IxControlImpl.h"

class IxRider;
class IPanelSwitcher;

class IxRiderImpl : public IxControlImpl {
public:
    explicit IxRiderImpl(IxRider *control) : m_control(control) {}

    // 0x90006 when the window, its panel or the rider's widget is missing.
    int32_t Attach() override;
    void Init() override;
    int32_t HandleChange(const IxDispatchParam &param) override;
    IxControl *GetControl() const override;
    // Slot 12.
    virtual int32_t IsTabSelected(int32_t tabId) const;

    int32_t AddTab(int32_t tabId);
    void SelectTab(int32_t tabId);
    void ShowTab(int32_t tabId);
    int32_t GetCurrentTab() const;
    int32_t GetTabCount() const { return m_tabs.GetCount(); }
    void GetTabs(LBArray2 &out) const;
    int32_t GetCurrentIndex() const { return m_current; }

    // Adds the pages the switcher does not know yet and selects the current one; 0x90006 when a
    // piece of the window is missing.
    int32_t RefreshPages();

private:
    // The dialog panel's page switcher, after its set-up call; null when a piece is missing.
    InterfacePtr<IPanelSwitcher> GetSwitcher() const;

    IxRider *m_control;
    LBArray2 m_tabs;
    int32_t m_current = -1;
};

// A tab control whose pages are sub-panel windows with the tab ids as window ids. Event 1 after
// the user switched tabs.
#pragma once

#include <cstdint>

#include "ix/window/IxControl.h"

class IxRider : public IxControl {
public:
    IxRider(IxWindow *dialog, int32_t widgetId);
    ~IxRider() override;

    IxControlImpl *GetImpl() const override { return m_impl; }
    int32_t GetControlType() const override { return kIxRider; }
    // Appends a tab unless listed; the first one becomes current.
    void AddTab(int32_t tabId);
    // Makes the tab current; the widget follows at the next refresh.
    void SelectTab(int32_t tabId);
    // Makes the tab current and switches the widget at once.
    void ShowTab(int32_t tabId);
    // The current tab's id, 0 when there is none.
    int32_t GetCurrentTab() const;
    int32_t GetTabCount() const;
    // Slot 3: 1 when the tab selected in the widget has this id.
    virtual int32_t IsTabSelected(int32_t tabId) const;

private:
    IxControlImpl *m_impl;
};

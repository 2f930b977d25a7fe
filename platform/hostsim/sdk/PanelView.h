// The base of a panel's control view: a control view that passes the window's shown and hidden to
// its children (0x607) in order.
#pragma once

#include "platform/hostsim/sdk/CControlView.h"

class PanelView : public CControlView {
public:
    using CControlView::CControlView;

    void WindowShown() override {
        ForChildren([](IControlView *child) { child->WindowShown(); });
    }
    void WindowHidden() override {
        ForChildren([](IControlView *child) { child->WindowHidden(); });
    }
    virtual ~PanelView() = default;

private:
    template <class F> void ForChildren(F f) {
        InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
        if (!panel)
            return;
        for (int32_t i = 0; i < panel->Length(); ++i) {
            if (IControlView *child = panel->GetWidget(i))
                f(child);
        }
    }
};

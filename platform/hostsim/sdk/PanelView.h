// The base of a panel's control view: a control view that passes the window's shown and hidden and
// the draw pass to its children (0x607) in order.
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
    // The visible children in order; a panel has no picture of its own.
    void Draw(IViewPort *viewPort, SysRgn updateRgn) override {
        ForChildren([&](IControlView *child) {
            if (child->IsVisible(0))
                child->Draw(viewPort, updateRgn);
        });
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

// The base of a palette panel's control view: a panel view; the panel manager sends it the
// palette's shown and hidden and asks it to constrain a size before it resizes the panel.
#pragma once

#include "platform/hostsim/sdk/PanelView.h"

// The panel manager's side (platform/hostsim/ui): a registered panel changed its size, and the
// floating palette window holding it takes the same size.
void HostPanelResized(const IControlView *panel);

class PalettePanelView : public PanelView {
public:
    using PanelView::PanelView;
    virtual ~PalettePanelView() = default;

    // A panel that changes its own size takes its palette along, as a palette on the screen is as
    // large as its panel.
    void Resize(const PMPoint &dimensions, bool16 invalidate) override {
        PanelView::Resize(dimensions, invalidate);
        HostPanelResized(this);
    }
};

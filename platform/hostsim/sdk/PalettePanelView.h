// The base of a palette panel's control view: a panel view; the panel manager sends it the
// palette's shown and hidden and asks it to constrain a size before it resizes the panel.
#pragma once

#include "platform/hostsim/sdk/PanelView.h"

class PalettePanelView : public PanelView {
public:
    using PanelView::PanelView;
    virtual ~PalettePanelView() = default;
};

// The panel view of the plug-in's palettes (implementation 0xAD003): keeps the panel inside its
// window's size limits and reports its size, showing and hiding to the window; a palette that the
// palette set does not allow is moved into a floating palette of its own and hidden instead.
#pragma once

#include "platform/hostsim/sdk/PalettePanelView.h"

class InPanelControlView : public PalettePanelView {
public:
    using PalettePanelView::PalettePanelView;

    void Resize(const PMPoint &dimensions, bool16 invalidate) override;
    PMPoint ConstrainDimensions(const PMPoint &dimensions) const override;
    void WindowShown() override;
    void WindowHidden() override;
    ~InPanelControlView() override;
};

// The panel view of the plug-in's dialogs (implementation 0xAD004): keeps the dialog inside its
// window's size limits and reports the panel's size, showing and hiding to the window.
#pragma once

#include "platform/hostsim/sdk/PanelView.h"

class InDialogControlView : public PanelView {
public:
    using PanelView::PanelView;

    void DoPostCreate() override { PanelView::DoPostCreate(); }
    void Resize(const PMPoint &dimensions, bool16 invalidate) override;
    PMPoint ConstrainDimensions(const PMPoint &dimensions) const override;
    void WindowShown() override;
    void WindowHidden() override;
    ~InDialogControlView() override;
};

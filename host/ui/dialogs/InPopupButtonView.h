// The panel of the plug-in's pop-up button. It builds its two parts itself when the host creates
// it: a field showing the current value (widget 0xAD00A) and, at the right edge, the arrow button
// that opens the choices (widget 0xAD00B). A panel read back with its parts builds nothing.
#pragma once

#include "platform/hostsim/sdk/PanelView.h"

class InPopupButtonView : public PanelView {
public:
    using PanelView::PanelView;

    // The base's post-create is not called: the parts are all this panel adds.
    void DoPostCreate() override;
    virtual ~InPopupButtonView();
};

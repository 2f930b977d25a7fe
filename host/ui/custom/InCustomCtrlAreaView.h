// The drawing area of a custom control (implementation 0xAD02C): a double-buffered draw pass that
// has the provider draw the grid into an offscreen picture, frames it and copies it to the window.
#pragma once

#include "platform/hostsim/sdk/CControlView.h"

class InCustomGraphicsPort;

class InCustomCtrlAreaView : public CControlView {
public:
    using CControlView::CControlView;

    void Draw(IViewPort *viewPort, SysRgn updateRgn) override;
    ~InCustomCtrlAreaView() override;

    // The grid of rows and columns the provider describes, each visible cell drawn by it.
    virtual void DrawContent(InCustomGraphicsPort &port);
};

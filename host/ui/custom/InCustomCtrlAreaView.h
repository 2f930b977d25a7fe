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

    // Whether a row or column from at to end shows in the band from low to high: one that only
    // touches the band does not (a row scrolled out above the body would lie under the header).
    // The event handler locates the mouse by the same rule.
    static bool MeetsBand(double at, double end, double low, double high);
};

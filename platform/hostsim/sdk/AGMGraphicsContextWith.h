// The graphics context of one draw pass over a viewport, a view and an update region; borrows all
// three.
#pragma once

#include "platform/hostsim/sdk/IGraphicsContext.h"

class AGMGraphicsContextWith final : public IGraphicsContext {
public:
    AGMGraphicsContextWith(IPMUnknown *viewPort, IControlView *view, SysRgn region)
        : fViewPort(viewPort), fView(view), fRegion(region) {}
    IPMUnknown *GetViewPort() const override { return fViewPort; }
    IControlView *GetView() const override { return fView; }
    SysRgn GetClipRgn() const override { return fRegion; }

private:
    IPMUnknown *fViewPort;
    IControlView *fView;
    SysRgn fRegion;
};

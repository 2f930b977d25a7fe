// A graphics context: a viewport (whose 0x1605 is the port drawn into), the view drawn and the
// update region whose box clips.
#pragma once

#include "platform/hostsim/sdk/HostDrawingTypes.h"

class IControlView;

class IGraphicsContext {
public:
    virtual IPMUnknown *GetViewPort() const = 0;
    virtual IControlView *GetView() const = 0;
    virtual SysRgn GetClipRgn() const = 0;

protected:
    ~IGraphicsContext() = default;
};

// Holds a viewport acquired while it lives.
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"

class AcquireViewPort {
public:
    explicit AcquireViewPort(IViewPort *viewPort) : fViewPort(viewPort) {
        // A null viewport is accepted: nothing is acquired or released.
        if (fViewPort)
            fViewPort->AcquirePort();
    }
    // A copy would release the port twice for one acquire.
    AcquireViewPort(const AcquireViewPort &) = delete;
    AcquireViewPort &operator=(const AcquireViewPort &) = delete;
    ~AcquireViewPort() {
        if (fViewPort)
            fViewPort->ReleasePort();
    }

private:
    // Borrowed; it must outlive this object.
    IViewPort *fViewPort;
};

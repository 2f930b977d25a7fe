// While one lives, the host reads resources from the plug-in's own module (a scope; they nest).
#pragma once

#include "platform/hostsim/sdk/PMTypes.h"

class PlugInResourceContext {
public:
    explicit PlugInResourceContext(PluginID plugIn);
    ~PlugInResourceContext();
    PlugInResourceContext(const PlugInResourceContext &) = delete;
    PlugInResourceContext &operator=(const PlugInResourceContext &) = delete;

    // The plug-in of the innermost open context; 0 outside every context.
    static PluginID Current();

private:
    PluginID fPrevious;
};

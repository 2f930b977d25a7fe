// Access to a plug-in's resources: the module the host loaded the plug-in from.
#pragma once

#include "platform/hostsim/sdk/PMTypes.h"

class WBaseResourceAccess {
public:
    explicit WBaseResourceAccess(PluginID plugIn) : fPlugIn(plugIn) {}

    // The module handle of the plug-in as the host loaded it; null for a plug-in the host did not
    // load from a module.
    void *GetResourceHandle() const;

private:
    PluginID fPlugIn;
};

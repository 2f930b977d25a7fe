// The plug-in's own things on the host.
#pragma once

class InPlugInUtils {
public:
    // The module the host loaded the plug-in from, where its resources are; null while no
    // plug-in implementation exists or when the host did not load the plug-in from a module.
    static void *GetResourceHandle();
};

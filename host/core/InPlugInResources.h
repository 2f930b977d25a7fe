// What the host loads the plug-in's implementations from.
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"

// What the host needs to load the plug-in's implementations: every factory record handed to the
// session's registry, and the plug-in's classes in the host's class-resource form.
struct InPlugInResources {
    void (*registerImplementations)(IPMUnknown *session) = nullptr;
    const char *(*classResource)() = nullptr;
    // The plug-in's dialogs and panels in the host's view-resource form; none when null.
    const char *(*viewResource)() = nullptr;
};

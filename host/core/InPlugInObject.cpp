#include "host/core/InPlugInObject.h"

#include "host/core/IxPluginImpl.h"

// The root keeps the pointer; this only reads it, never makes or frees the object.
InPlugin *GetPlugInObject() {
    return IxPluginImpl::GetHostPlugIn();
}

int IsWideTextNative() {
    return 1;
}

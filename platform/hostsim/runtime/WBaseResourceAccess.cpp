/*
 * Finds the plug-in's handle afresh on each call; null when no such plug-in is found.
 */
#include "platform/hostsim/sdk/WBaseResourceAccess.h"

#include "platform/hostsim/runtime/HostRuntime.h"

void *WBaseResourceAccess::GetResourceHandle() const {
    const hostsim::LoadedPlugIn *loaded = hostsim::HostRuntime::Get().FindPlugIn(fPlugIn);
    return loaded ? loaded->handle : nullptr;
}

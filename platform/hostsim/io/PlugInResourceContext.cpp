/*
 * Keeps one shared plug-in ID current while a context object lives: the constructor saves the
 * previous ID, the destructor restores it, so contexts must end in reverse order.
 */
#include "platform/hostsim/sdk/PlugInResourceContext.h"

namespace plug_in_resource_context {

PluginID &Open() {
    static PluginID current = 0;
    return current;
}

} // namespace plug_in_resource_context

PlugInResourceContext::PlugInResourceContext(PluginID plugIn) : fPrevious(plug_in_resource_context::Open()) {
    plug_in_resource_context::Open() = plugIn;
}

PlugInResourceContext::~PlugInResourceContext() {
    plug_in_resource_context::Open() = fPrevious;
}

PluginID PlugInResourceContext::Current() {
    return plug_in_resource_context::Open();
}

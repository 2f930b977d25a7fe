#include "host/core/InPlugInUtils.h"

#include "host/core/IxPluginImpl.h"
#include "platform/hostsim/sdk/WBaseResourceAccess.h"

void *InPlugInUtils::GetResourceHandle() {
    const WBaseResourceAccess access(IxPluginImpl::GetPluginId());
    return access.GetResourceHandle();
}

#include "host/ui/controls/InLoadResource.h"

#include "base/core/misc/ZTLoadResourceMemo.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "ix/core/IxPlugin.h"
#include "platform/hostsim/sdk/PlugInResourceContext.h"

int32_t InLoadResourceBitmap(int32_t resourceId, ZTBitMapRef &bitmap) {
    PlugInResourceContext context(IxPlugin::PluginId);
    return BitmapLoadResource(resourceId, &bitmap);
}

int32_t InLoadResourceData(int32_t resourceId, ZTMemo &memo) {
    PlugInResourceContext context(IxPlugin::PluginId);
    return ZTLoadResourceMemo(resourceId, memo);
}

#include "ix/core/IxUtils.h"

#include "ix/core/IxPlugin.h"

int32_t IxUtils::QuitApplication() {
    const IxPlugin *plugin = IxPlugin::Get();
    IxPluginImpl *impl = plugin ? plugin->GetImpl() : nullptr;
    const IxPluginHost &host = IxPluginHostSlot.Get();
    return impl && host.quitApplication ? host.quitApplication(impl) : 0;
}

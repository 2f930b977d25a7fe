#include "ix/core/IxUtils.h"

#include "ix/core/IxPlugin.h"

namespace {

int32_t Quit(int32_t failed) {
    const IxPlugin *plugin = IxPlugin::Get();
    IxPluginImpl *impl = plugin ? plugin->GetImpl() : nullptr;
    const IxPluginHost &host = IxPluginHostSlot.Get();
    return impl && host.quitApplication ? host.quitApplication(impl, failed) : 0;
}

} // namespace

int32_t IxUtils::QuitApplication() {
    return Quit(0);
}

int32_t IxUtils::QuitApplicationFailed() {
    return Quit(1);
}

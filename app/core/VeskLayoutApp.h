// The application's facade: the framework's plug-in object of this system, made with the
// system's plug-in id, the plug-in name "VESK CS" and the configuration folder "CS". Making it
// makes, through the framework's host slot, the host plug-in object the host asks for.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/core/IxPlugin.h"

class VeskLayoutApp : public IxPlugin {
public:
    VeskLayoutApp() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    ~VeskLayoutApp() override = default;
};

/*
 * Gives the plug-in base its fixed id, name and configuration sub-folder.
 */
#include "app/core/VeskLayoutApp.h"

#include "base/core/string/ZTWString.h"

VeskLayoutApp::VeskLayoutApp() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}

VeskLayoutApp::~VeskLayoutApp() = default;

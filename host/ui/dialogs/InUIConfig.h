// The configuration the application keeps while its user-interface module is up: windows load
// and save their settings in the section named by their class name. The application fills the
// slot; unfilled, or answering null, windows keep no settings.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

class ZTWConfig;

using InUIConfigHook = ZTWConfig *(*)();

extern ZTHookSlot<InUIConfigHook> InUIConfigSlot;

class InUIConfig {
public:
    // The configuration, or null.
    static ZTWConfig *Get();
};

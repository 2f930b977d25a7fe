// What the automation palettes and the settings dialog give the automation's user-interface
// module, filled at start-up. Left empty, nothing is made and the settings stay as they are.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class AutoSettings;
class ConfigData;
class IModuleApp;

struct ModAutomatOldUIPalettes {
    // Makes the report palette (the window manager owns it); 0 or 0x70019.
    int32_t (*createLogPalette)(IModuleApp &app) = nullptr;
    // Makes the job palette (the window manager owns it); 0 or 0x70019.
    int32_t (*createJobsPalette)(IModuleApp &app) = nullptr;
    // Runs the settings dialog over a copy of settings (mode 0 all tabs, 1 the folder tab only);
    // on OK settings receives the edited copy and ok is 1. The modal run's result.
    int32_t (*editSettings)(AutoSettings &settings, ConfigData *config, int32_t mode, int32_t &ok) = nullptr;
};

extern ZTHookSlot<ModAutomatOldUIPalettes> ModAutomatOldUIPalettesSlot;

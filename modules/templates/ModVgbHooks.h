// What the component-template palette gives the template documents module, filled at start-up.
// Left empty, the palette is not made and not reached.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxPallete;
class ModVgb;
class VeskLayoutAppImpl;

struct ModVgbPalettes {
    // A new palette with the application object as owner over the module's article-selection
    // flag, or null when memory is short.
    IxPallete *(*makeCompTemplatePalette)(VeskLayoutAppImpl &app, ModVgb &module) = nullptr;
    // The palette loads its tree again (force 1: even for an unchanged context); its result.
    int32_t (*reload)(IxPallete &palette, int32_t force) = nullptr;
};

extern ZTHookSlot<ModVgbPalettes> ModVgbPalettesSlot;

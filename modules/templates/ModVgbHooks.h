// What the component-template palette gives the template documents module, filled at start-up.
// Left empty, the palette is not made and not reached.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class CompTemplateContext;
class IxPallete;
class ModVgb;
class VeskLayoutAppImpl;
class ZTObjArr;

struct ModVgbPalettes {
    // A new palette with the application object as owner over the module's article-selection
    // flag, or null when memory is short.
    IxPallete *(*makeCompTemplatePalette)(VeskLayoutAppImpl &app, ModVgb &module) = nullptr;
    // The palette loads its tree again (force 1: even for an unchanged context); its result.
    int32_t (*reload)(IxPallete &palette, int32_t force) = nullptr;
    // The context module's context changed: the palette shows it; the first failing step's code.
    int32_t (*applyContext)(IxPallete &palette, const CompTemplateContext &context) = nullptr;
    // The context's selected templates (kyp keys) selected in the palette's views.
    void (*selectTemplates)(IxPallete &palette, const ZTObjArr &templates) = nullptr;
};

extern ZTHookSlot<ModVgbPalettes> ModVgbPalettesSlot;

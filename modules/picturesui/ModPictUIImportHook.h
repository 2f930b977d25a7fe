// The asset import palette as the pictures user-interface module reaches it: its maker and the
// routines that push the thumbnail size into it, given to the module at start-up by the palette's
// library. A maker left empty makes no palette; a routine left empty does nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxPallete;
class IModuleApp;

struct ModPictUIImport {
    // The window id the module finds the palette by.
    static constexpr int32_t kWindowId = inid::kWindowPalImageImport;

    // A new palette with the application object, or null when memory is short.
    IxPallete *(*makeImageImport)(IModuleApp &app) = nullptr;
    void (*setThumbSize)(IxPallete &palette, int32_t size) = nullptr;
    void (*refreshList)(IxPallete &palette) = nullptr;
};

extern ZTHookSlot<ModPictUIImport> ModPictUIImportSlot;

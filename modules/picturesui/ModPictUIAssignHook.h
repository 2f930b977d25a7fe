// The assigned assets palette as the pictures user-interface module reaches it: its maker and
// the entry points other modules drive it through, given to the module at start-up by the
// palette's library. A maker left empty makes no palette; a routine left empty does nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxPallete;
class IModuleApp;
class ZTKeyArr;
class artKeyObj;
class proKeyObj;

struct ModPictUIAssign {
    // The window id the module finds the palette by.
    static constexpr int32_t kWindowId = inid::kWindowPalAssignImages;

    // A new palette with the application object, or null when memory is short.
    IxPallete *(*makeAssignImages)(IModuleApp &app) = nullptr;
    int32_t (*setElement)(IxPallete &palette, const proKeyObj &element, int32_t reload) = nullptr;
    int32_t (*setArticle)(IxPallete &palette, const artKeyObj &article, int32_t reload) = nullptr;
    int32_t (*reload)(IxPallete &palette, int32_t attach) = nullptr;
    void (*setThumbSize)(IxPallete &palette, int32_t size) = nullptr;
    int32_t (*getSelectedKeys)(IxPallete &palette, ZTKeyArr &keys) = nullptr;
    int32_t (*selectKeys)(IxPallete &palette, const ZTKeyArr &keys) = nullptr;
};

extern ZTHookSlot<ModPictUIAssign> ModPictUIAssignSlot;

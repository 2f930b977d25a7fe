// The settings dialogs the palettes open from their menus: the column configuration of a list and
// the perspective editor. The settings module fills the slot through the start-up table; while it
// is empty the menu items that need a dialog do nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxViewConfig;
class MCDataBas2;
class IModuleApp;
class uicData;
class uicKeyObj;

struct PalettePerspectiveDialogs {
    // The columns of the list model, with the view entry of the perspective (may be null); mode 0
    // edits the columns, mode 1 the perspective's column choice. Answers the modal run's result;
    // ok is set to 1 when the dialog was closed with OK.
    int32_t (*configureColumns)(IModuleApp &app, MCDataBas2 &model, IxViewConfig *view, int32_t mode, int32_t &ok);
    // The perspective of the key for the palette's entry; on OK the row holds the edited perspective.
    int32_t (*editPaletteSet)(IModuleApp &app, const uicKeyObj &key, int32_t configId, uicData &row, int32_t &ok);
};

extern ZTHookSlot<PalettePerspectiveDialogs> PalettePerspectiveDialogsSlot;

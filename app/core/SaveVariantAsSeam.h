// The application menu's "Save variant as...": the new-layout-variant dialog belongs to the
// documents palette's library above the application core, which fills the slot at start-up;
// while it is empty the item does nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxUIDRef;
class IModuleApp;

// Asks whether the changed document is saved first, runs the dialog for the new variant's name
// and hands it to the documents module; 0, or the result of running the dialog, which the item
// shows.
using SaveVariantAsAction = int32_t (*)(IModuleApp &app, const IxUIDRef &document);

extern ZTHookSlot<SaveVariantAsAction> SaveVariantAsActionSlot;

// The application menu's "Document settings...": the dialog and its hand-over belong to the
// documents palette's library above the application core, which fills the slot at start-up;
// while it is empty the item does nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxUIDRef;
class IModuleApp;

// Runs the settings dialog on the database document and hands its results to the documents
// module; 0, or the result of reading the central configuration or of running the dialog, which
// the item does not show.
using DocumentSettingsAction = int32_t (*)(IModuleApp &app, const IxUIDRef &document);

extern ZTHookSlot<DocumentSettingsAction> DocumentSettingsActionSlot;

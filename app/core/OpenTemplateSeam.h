// The application menu's "Open template...": the open-template dialog belongs to the template
// dialogs' library above the application core, which fills the slot at start-up; while it is
// empty the item does nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class DocParam;
class IModuleApp;

// Runs the open-template dialog on the job: 0 after OK with the job filled, ZTErr::CMDCANC after
// Cancel, else the error that kept the dialog from running.
using OpenTemplateAction = int32_t (*)(IModuleApp &app, DocParam &job);

extern ZTHookSlot<OpenTemplateAction> OpenTemplateActionSlot;

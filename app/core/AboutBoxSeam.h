// The "About" box lives in the common user interface, which fills the runner; without one the
// menu's item does nothing.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IModuleApp;

// Shows the box modally; 0 or the dialog's error.
using AboutBoxRunner = int32_t (*)(IModuleApp &app);

extern ZTHookSlot<AboutBoxRunner> AboutBoxSlot;

// The runner's result, 0 without a runner.
[[nodiscard]] int32_t RunAboutBox(IModuleApp &app);

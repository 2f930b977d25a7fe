// The automation palettes and the settings dialog as the automation's user-interface module
// reaches them: their makers, given to the module at start-up.
#pragma once

#include "modules/automation/ModAutomatOldUIHooks.h"

// The routines of the hook slot.
ModAutomatOldUIPalettes AutomatUIPaletteRoutines();

// The component-template palette as the template documents module reaches it: its maker and
// routines, given to the module at start-up.
#pragma once

#include "modules/templates/ModVgbHooks.h"

// The routines of the hook slot.
ModVgbPalettes CompTemplatePaletteRoutines();

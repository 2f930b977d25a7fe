// The documents palette and the document chooser as the documents module's interactive side
// reaches them: their makers and routines, given to the module at start-up, over the module's
// own operations.
#pragma once

#include "modules/documents/ModDokuUIHooks.h"

// The routines of the hook slot.
ModDokuUIPalettes DocumentPaletteRoutines();

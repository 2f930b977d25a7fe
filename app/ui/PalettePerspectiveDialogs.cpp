/*
 * Defines the slot constant-initialised, so it exists before any dynamic initialiser runs.
 */
#include "app/ui/PalettePerspectiveDialogs.h"

constinit ZTHookSlot<PalettePerspectiveDialogs> PalettePerspectiveDialogsSlot("PalettePerspectiveDialogsSlot");

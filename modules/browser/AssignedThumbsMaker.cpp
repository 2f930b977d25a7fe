/*
 * Defines the palette maker's slot, constant-initialised before any start-up code fills it.
 */
#include "modules/browser/AssignedThumbsMaker.h"

constinit ZTHookSlot<AssignedThumbsMaker> AssignedThumbsMakerSlot("AssignedThumbsMakerSlot");

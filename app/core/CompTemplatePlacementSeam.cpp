/*
 * Defines the placement test's slot, constant-initialised before any dynamic initialiser runs.
 */
#include "app/core/CompTemplatePlacementSeam.h"

constinit ZTHookSlot<CompTemplatePlacementTest> CompTemplatePlacementSlot("CompTemplatePlacementSlot");

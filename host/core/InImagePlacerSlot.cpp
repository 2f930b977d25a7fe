/*
 * Defines the slot with constant initialisation, so it is ready before dynamic initialisers run.
 */
#include "host/core/InImagePlacerSlot.h"

constinit ZTHookSlot<InImagePlacer> InImagePlacerSlot("InImagePlacerSlot");

/*
 * Defines the slot with constant initialisation, so it exists before dynamic initialisers run.
 */
#include "app/core/SelectionContextSeam.h"

constinit ZTHookSlot<SelectionContextRoutines> SelectionContextRoutinesSlot("SelectionContextRoutinesSlot");

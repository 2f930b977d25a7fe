/*
 * Defines the slot with constant initialization, so code running during start-up finds it already
 * constructed.
 */
#include "ix/core/IxEventHostRoutines.h"

constinit ZTHookSlot<IxEventHostRoutines> IxEventHostRoutinesSlot("IxEventHostRoutinesSlot");

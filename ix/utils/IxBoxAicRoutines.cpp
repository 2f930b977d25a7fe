/*
 * Defines the two slots, one per box kind, that the box facade chooses between.
 */
#include "ix/utils/IxBoxAicRoutines.h"

ZTHookSlot<IxBoxAicRoutines> IxBoxAicHostSlot("IxBoxAicHostSlot");
ZTHookSlot<IxBoxAicRoutines> IxBoxAicXPressSlot("IxBoxAicXPressSlot");

/*
 * Defines the one slot through which the document facades reach the host.
 */
#include "ix/utils/IxDocHostRoutines.h"

constinit ZTHookSlot<IxDocHostRoutines> IxDocHostRoutinesSlot("IxDocHostRoutinesSlot");

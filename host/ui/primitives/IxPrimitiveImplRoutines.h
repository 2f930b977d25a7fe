// The primitive implementations' routines for the framework's primitive slot
// (IxPrimitiveHostSlot): the start-up table fills the slot with them.
#pragma once

#include "ix/window/IxPrimitiveHost.h"

IxPrimitiveHost IxPrimitiveImplRoutines();

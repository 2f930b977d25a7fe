// The control implementations' routines for the framework's control slot (IxControlHostSlot):
// the start-up table fills the slot with them.
#pragma once

#include "ix/window/IxControlHost.h"

IxControlHost IxControlImplRoutines();

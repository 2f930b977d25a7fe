// What fills the unit facades' slot (IxUnitsFacadeSlot): the host's unit routines.
#pragma once

#include "ix/objects/IxUnitsFacadeHost.h"

IxUnitsFacadeHost InUnitsFacadeRoutines();

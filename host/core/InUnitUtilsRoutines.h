// What fills the framework's unit slot (IxUnitUtilsHostSlot): the host's measurement units.
#pragma once

#include "ix/objects/IxUnitUtilsHost.h"

IxUnitUtilsHost InUnitUtilsRoutines();

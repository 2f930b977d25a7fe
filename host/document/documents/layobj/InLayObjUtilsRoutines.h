// What fills the framework's layout-object placing slot (IxLayObjUtilsHostSlot): the host's
// placing of a layout object of the host kind.
#pragma once

#include "ix/objects/IxLayObjUtilsHost.h"

IxLayObjUtilsHost InLayObjUtilsRoutines();

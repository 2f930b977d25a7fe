// What fills the framework's palette slot (IxPalleteUtilsHostSlot): the host's palette routines.
#pragma once

#include "ix/window/IxPalleteUtilsHost.h"

IxPalleteUtilsHost InPaletteUtilsRoutines();

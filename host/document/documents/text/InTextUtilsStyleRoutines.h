// What fills the framework's story text slot (IxTextUtilsHostSlot): the host's text functions.
#pragma once

#include "ix/objects/IxTextUtilsHost.h"

IxTextUtilsHost InTextUtilsStyleRoutines();

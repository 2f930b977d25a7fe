// What fills the framework's small-utility slot (IxUtilsHostSlot): the host's modifier keys and
// the plug-in's global command sequence.
#pragma once

#include "ix/core/IxUtilsHost.h"

IxUtilsHost InUtilsRoutines();

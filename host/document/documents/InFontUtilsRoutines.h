// What fills the framework's font slot (IxFontUtilsHostSlot): the host's font functions.
#pragma once

#include "ix/objects/IxFontUtilsHost.h"

IxFontUtilsHost InFontUtilsRoutines();

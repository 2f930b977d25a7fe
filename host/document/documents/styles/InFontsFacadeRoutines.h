// What fills the font facades' slot (IxFontsFacadeSlot): the host's font functions.
#pragma once

#include "ix/objects/IxFontsFacadeHost.h"

IxFontsFacadeHost InFontsFacadeRoutines();

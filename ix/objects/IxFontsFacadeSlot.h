// The host's routines behind the font facades (IxFontUtils); the host fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxFontsFacadeHost.h"

extern ZTHookSlot<IxFontsFacadeHost> IxFontsFacadeSlot;

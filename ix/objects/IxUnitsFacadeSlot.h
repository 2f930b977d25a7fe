// The host's routines behind the unit facades (IxUnitUtils); the host fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxUnitsFacadeHost.h"

extern ZTHookSlot<IxUnitsFacadeHost> IxUnitsFacadeSlot;

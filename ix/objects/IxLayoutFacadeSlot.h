// The host's routines behind the layout facades (IxLayoutUtils); the host fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxLayoutFacadeHost.h"

extern ZTHookSlot<IxLayoutFacadeHost> IxLayoutFacadeSlot;

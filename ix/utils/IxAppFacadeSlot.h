// The host's routines behind the application facades (IxAppUtils); the host fills the slot at
// start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/utils/IxAppFacadeHost.h"

extern ZTHookSlot<IxAppFacadeHost> IxAppFacadeSlot;

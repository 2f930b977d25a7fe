// The host's routines behind the text facades (IxTextUtils); the host fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxTextFacadeHost.h"

extern ZTHookSlot<IxTextFacadeHost> IxTextFacadeSlot;

// The host's routines behind the page-item facades of IxLayObjUtils (coordinates, frames and
// their attributes, guides); the host fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxLayObjFacadeHost.h"

extern ZTHookSlot<IxLayObjFacadeHost> IxLayObjFacadeSlot;

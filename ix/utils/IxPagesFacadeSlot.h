// The host's routines behind the page-item relation, spread and page facades (IxUIDRefUtils,
// IxPageUtils); the host fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/utils/IxPagesFacadeHost.h"

extern ZTHookSlot<IxPagesFacadeHost> IxPagesFacadeSlot;

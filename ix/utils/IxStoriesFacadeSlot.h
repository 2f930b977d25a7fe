// The host's routines behind the mark, table, style and story facades (IxMarkTextUtils,
// IxTableUtils, IxStyleUtils, IxStoryUtils); the host fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/utils/IxStoriesFacadeHost.h"

extern ZTHookSlot<IxStoriesFacadeHost> IxStoriesFacadeSlot;

// The menu implementations' routines for the framework's menu slot (IxMenuHostSlot): the
// start-up table fills the slot with them.
#pragma once

#include "ix/core/IxMenuHost.h"

IxMenuHost IxMenuImplRoutines();

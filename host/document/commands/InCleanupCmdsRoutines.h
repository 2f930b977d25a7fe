// What fills the framework's clean-up command slot (IxCleanupCmdsHostSlot): the host's
// implementations of the three document clean-up commands.
#pragma once

#include "ix/core/IxCleanupCmdsHost.h"

IxCleanupCmdsHost InCleanupCmdsRoutines();

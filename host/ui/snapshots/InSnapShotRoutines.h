// What fills the framework's snapshot slot (IxSnapShotHostSlot): the host's snapshot functions.
#pragma once

#include "ix/window/IxSnapShotHost.h"

IxSnapShotHost InSnapShotUtilsRoutines();

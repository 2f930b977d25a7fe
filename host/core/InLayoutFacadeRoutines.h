// What fills the layout facades' slot (IxLayoutFacadeSlot): the host's tool and selection routines.
#pragma once

#include "ix/objects/IxLayoutFacadeHost.h"

IxLayoutFacadeHost InLayoutFacadeRoutines();

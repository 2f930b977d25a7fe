// What fills the application facades' slot (IxAppFacadeSlot): the host's application queries.
#pragma once

#include "ix/utils/IxAppFacadeHost.h"

IxAppFacadeHost InAppFacadeRoutines();

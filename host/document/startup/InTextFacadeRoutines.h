// What fills the text facades' slot (IxTextFacadeSlot): the host's text routines.
#pragma once

#include "ix/objects/IxTextFacadeHost.h"

IxTextFacadeHost InTextFacadeRoutines();

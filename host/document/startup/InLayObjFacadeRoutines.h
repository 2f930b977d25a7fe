// What fills the page-item facades' slot (IxLayObjFacadeSlot).
#pragma once

#include "ix/objects/IxLayObjFacadeHost.h"

IxLayObjFacadeHost InLayObjFacadeRoutines();

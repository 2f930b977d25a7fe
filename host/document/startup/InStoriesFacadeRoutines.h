// What fills the mark, table, style and story facades' slot (IxStoriesFacadeSlot): the host's
// routines for them.
#pragma once

#include "ix/utils/IxStoriesFacadeHost.h"

IxStoriesFacadeHost InStoriesFacadeRoutines();

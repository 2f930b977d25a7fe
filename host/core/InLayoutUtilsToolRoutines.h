// What fills the framework's layout tool slot (IxLayoutUtilsHostSlot): the host's tool functions.
#pragma once

#include "ix/objects/IxLayoutUtilsHost.h"

IxLayoutUtilsHost InLayoutUtilsToolRoutines();

// What fills the framework's slug slot (IxSlugUtilsHostSlot): the host's slug operations on
// whole documents.
#pragma once

#include "ix/storage/IxSlugUtilsHost.h"

IxSlugUtilsHost InSlugUtilsRoutines();

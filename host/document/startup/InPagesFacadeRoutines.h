// What fills the page-item relation, spread and page facades' slot (IxPagesFacadeSlot).
#pragma once

#include "ix/utils/IxPagesFacadeHost.h"

IxPagesFacadeHost InPagesFacadeRoutines();

#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/builder/TBDInfo3.h"

// The rows or the columns of a table; an item copy is a deep copy of its references.
class _TBDInfoArr3 : public ZTDynArr2Of<TBDInfo3> {};

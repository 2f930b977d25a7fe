#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/builder/TBDIter3.h"

// The cursors of a tree walk, one per level.
class _TBDIterArr3 : public ZTDynArr2Of<TBDIter3> {};

#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/builder/TBCRef3.h"

// The group references of a row or column, one per criterion.
class _TBCRefArr3 : public ZTDynArr2Of<TBCRef3> {};

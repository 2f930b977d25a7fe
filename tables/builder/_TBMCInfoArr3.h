/*
 * Holds the column field entries of a table, in order.
 */
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/builder/TBMCInfo3.h"

class _TBMCInfoArr3 : public ZTDynArr2Of<TBMCInfo3> {};

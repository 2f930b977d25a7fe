// The entries of a translation table.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/container/_TrEntry2.h"

class _TrEntry2Arr : public ZTDynArr2Of<_TrEntry2> {};

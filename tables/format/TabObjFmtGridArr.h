// Line grids held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/format/TabObjFmtLineGrid.h"

class TabObjFmtGridArr : public ZTDynArr2Of<TabObjFmtLineGrid> {};

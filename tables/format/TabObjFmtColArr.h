// Columns held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/format/TabObjFmtColumn.h"

class TabObjFmtColArr : public ZTDynArr2Of<TabObjFmtColumn> {};

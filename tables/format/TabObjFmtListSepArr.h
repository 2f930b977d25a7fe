// List separators held by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/format/TabObjFmtListSep.h"

class TabObjFmtListSepArr : public ZTDynArr2Of<TabObjFmtListSep> {};

// Tab stop shifts of one table, by value.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/document/TabAdjust.h"

class TabAdjustArr : public ZTDynArr2Of<TabAdjust> {};

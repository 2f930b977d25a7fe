// The separators after a field, by value, in the order they were added.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/format/TabTxtFldSep3.h"

class _TabTxtSepArr3 : public ZTDynArr2Of<TabTxtFldSep3> {};

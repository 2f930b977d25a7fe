// One group of consecutive table columns with the same grouping key: the key its format group
// and cell groups are looked up by, its neighbours' keys (-3 first, -1 last, -2 at a block end)
// and its width.
#pragma once

#include <cstdint>

class TabObjCGrpInfo {
public:
    int32_t ContextKey = -1;
    int32_t PreviousKey = -1;
    int32_t NextKey = -1;
    int32_t GroupingKey = 0;
    int32_t Body = 0;
    int32_t ColumnCount = 0;
};

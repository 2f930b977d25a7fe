// One row of a generated table object.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class TCObjRow {
public:
    // The logical row's last line id; -1 for a head or foot row.
    int32_t LineId = -1;
    // Body rows run down the side-by-side blocks; group rows are placed once across them.
    int32_t BodyRow = 0;
    int32_t GroupRow = 0;
    // 1 for a row made from no logical row.
    int32_t NoData = 0;
    // Attribute text with the "%R" token.
    ZTWString RowText;
};

// One row of a generated table object.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class TMRow3;
class TabObjFmtLine;

class TCObjRow {
public:
    // From the logical row (none for a head or foot row) and the line's row text for the
    // variant, the default row text without a line.
    void Set(const TMRow3 *row, const TabObjFmtLine *line, int32_t variant);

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

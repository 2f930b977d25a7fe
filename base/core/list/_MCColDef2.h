// One column of a list data model: its identity, flags, title, width, colour, palette-set
// references and filter. The model's column table owns it, keyed by the column id.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class _MCColDef2 : public ZTHashObj {
public:
    explicit _MCColDef2(int32_t id) : Id(id) {}

    int32_t Hash() const override { return Id; }

    int32_t Id;
    int32_t Flags = 1;
    // Block << 16 | text id of the title; -1 when the title is given as text.
    int32_t TitleTextId = -1;
    ZTWString Title;
    int16_t Width = 0;
    // Background colour, red << 16 | green << 8 | blue.
    int32_t Color = 0xFFFFFF;
    int32_t PaletteColumnId = -1;
    ZTKeyArr PaletteKeys;
    // 0 none, 1 contains, 2 begins with, 3 ends with, 4 is exactly.
    int32_t FilterMode = 0;
    ZTWString Filter;
};

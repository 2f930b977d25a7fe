// The palettes of a palette set, in build order; the array owns them.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class IxPaletteConfig;

class IxPaletteConfigArr : public ZTPtrArr {
public:
    IxPaletteConfigArr() = default;
    ~IxPaletteConfigArr() override;
    IxPaletteConfigArr(const IxPaletteConfigArr &) = delete;
    IxPaletteConfigArr &operator=(const IxPaletteConfigArr &) = delete;

    IxPaletteConfig *Get(int32_t i) const { return static_cast<IxPaletteConfig *>(GetAt(i)); }
    void DeleteEntries();
    // The first palette with the id, or null.
    IxPaletteConfig *Find(int32_t id) const;
};

// The walk over a palette set, one call per element of the palette-set file. Every operation
// answers 0 to go on, else the error that ends the walk.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IIxPaletteSetConfigDriver {
public:
    virtual ~IIxPaletteSetConfigDriver() = default;
    [[nodiscard]] virtual int32_t BeginDocument() = 0;
    [[nodiscard]] virtual int32_t EndDocument() = 0;
    [[nodiscard]] virtual int32_t BeginConfig(int32_t id, const ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t EndConfig() = 0;
    [[nodiscard]] virtual int32_t Feature(int32_t id, const ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t BeginControls() = 0;
    [[nodiscard]] virtual int32_t EndControls() = 0;
    [[nodiscard]] virtual int32_t BeginView(int32_t id, const ZTWString &name, int32_t visible) = 0;
    [[nodiscard]] virtual int32_t EndView() = 0;
    [[nodiscard]] virtual int32_t Action(int32_t id, const ZTWString &name, int32_t visible) = 0;
};

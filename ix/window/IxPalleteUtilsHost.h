// What the palette facades ask of the host. The host library fills the slot with its palette
// routines; without them there are no host palettes to change.
#pragma once

#include <cstdint>

class IxPaletteConfig;
class IxPaletteSetConfig;
class IxWindow;
class ZTKeyArr;
class ZTWString;

struct IxPalleteUtilsHost {
    int32_t (*applyPaletteSet)(const IxPaletteSetConfig &set) = nullptr;
    int32_t (*applyPaletteConfig)(IxWindow *palette, const ZTKeyArr &controlIds, const IxPaletteConfig &config,
                                  int32_t left, int32_t top, int32_t rightLimit, int32_t bottomLimit, int32_t &outLeft,
                                  int32_t &outTop, int32_t &outRight, int32_t &outBottom) = nullptr;
    int32_t (*installWorkspace)(const ZTWString &name) = nullptr;
    int32_t (*createPalettes)(const IxPaletteSetConfig &set) = nullptr;
};

// The guide-grid palette as the raster module makes it (outside automation mode, with its other
// palettes) and reloads it on the document, template and template-data messages.
#pragma once

#include <cstdint>

class ModRaster;
class PalGridList;
class IModuleApp;

// One palette: nothing when it exists or there is no host to show it; the window manager owns
// it. 0x70019 without memory.
[[nodiscard]] int32_t MakeGridPalette(IModuleApp &app, ModRaster *module);
// The made palette, null before.
PalGridList *FindGridPalette();
// Its list for the front document again; 0 without the palette or while it is hidden.
[[nodiscard]] int32_t RefreshGridPalette();

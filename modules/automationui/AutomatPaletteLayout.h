// The layout the automation's list palettes share: their tool row as the palette menu of their
// set entry, the list filling the palette below it.
#pragma once

#include <cstdint>

class IxControl;
class IxPaletteConfig;
class IxWindow;
class ZTKeyArr;

// Builds the palette menu of buttonIds and frames list (when there is one) from below the menu to
// width and height; answers the menu's error, the list untouched then.
[[nodiscard]] int32_t PlaceListBelowPaletteMenu(IxWindow *palette, const ZTKeyArr &buttonIds, IxPaletteConfig &config,
                                                IxControl *list, int32_t width, int32_t height);

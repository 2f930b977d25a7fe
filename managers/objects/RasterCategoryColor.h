// The fill colours of raster category types, as the palette of element layouts paints the
// raster fields: per type a fill colour (0), the frame (1, black) and a light fill (2).
#pragma once

#include <cstdint>

// type: the raster category's raktyps; kind 0, 1 or 2 (any other kind gives colour 0). A type
// without a row of its own uses the row of type 1.
void GetRasterCategoryColor(int16_t type, int32_t kind, uint16_t &red, uint16_t &green, uint16_t &blue);

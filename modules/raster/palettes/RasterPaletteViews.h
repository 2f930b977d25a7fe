// The view resources of the raster palettes, in the host's view-resource form.
#pragma once

const char *RasterPaletteViewResources();

// The view resources of the raster editors' dialogs, in the host's view-resource form.
#pragma once

const char *RasterEditorViewResources();

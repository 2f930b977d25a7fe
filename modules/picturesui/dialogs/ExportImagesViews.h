// The view resource of the image export dialog, in the host's view-resource form.
#pragma once

const char *ExportImagesViewResources();

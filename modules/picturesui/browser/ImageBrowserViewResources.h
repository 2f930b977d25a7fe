// The view resource of the image browser palette, in the host's view-resource form.
#pragma once

const char *ImageBrowserViewResources();

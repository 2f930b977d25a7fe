// The view resource of the print images dialog, in the host's view-resource form.
#pragma once

const char *PrintImagesViewResources();

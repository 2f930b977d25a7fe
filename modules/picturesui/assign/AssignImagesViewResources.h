// The view resource of the assigned assets palette.
#pragma once

const char *AssignImagesViewResources();

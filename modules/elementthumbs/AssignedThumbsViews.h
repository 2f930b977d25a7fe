// The view resource of the assigned-thumbnails palette.
#pragma once

const char *AssignedThumbsViewResources();

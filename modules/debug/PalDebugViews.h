#pragma once

// The debug palette's view resource.
const char *PalDebugViewResources();

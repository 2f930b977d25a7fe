#pragma once

// The view resources of the overlay dialog and the mobile palette.
const char *MobileUIViewResources();

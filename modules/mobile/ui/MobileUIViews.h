#pragma once

// The view resources of the mobile publishing dialog.
const char *MobileUIViewResources();

// The application's INI as the windows keep their settings in it (wide keys and values in the
// section of a window's class name): the common user interface fills the maker. Without one the
// windows keep no settings.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

class ZTConfig;
class ZTWConfig;

// A configuration over the INI, which it does not own; null when memory runs out.
using UiConfigMaker = ZTWConfig *(*)(ZTConfig &ini);

extern ZTHookSlot<UiConfigMaker> UiConfigMakerSlot;

// The maker's configuration, or null without a maker. The caller owns it.
ZTWConfig *MakeUiConfig(ZTConfig &ini);

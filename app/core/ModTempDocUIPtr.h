// The handle of module ModTempDocUI: its contract, or null when the module is not there.
#pragma once

#include "app/contracts/IModTempDocUI.h"
#include "app/core/ModulePtr.h"

class ModTempDocUIPtr : public ModulePtr<IModTempDocUI> {};

// The handle of module ModDokuUI: its contract, or null when the module is not there.
#pragma once

#include "app/contracts/IModDokuUI.h"
#include "app/core/ModulePtr.h"

class ModDokuUIPtr : public ModulePtr<IModDokuUI> {};

// The handle of module ModDoku: its contract, or null when the module is not there.
#pragma once

#include "app/contracts/IModDoku.h"
#include "app/core/ModulePtr.h"

class ModDokuPtr : public ModulePtr<IModDoku> {};

// The types of the module factory table. Its rows and one start-up slot per module the
// application makes are generated from the module rows of the module.list files (tools/
// modules_gen.py writes app/core/ModuleMakerSlots.h); the library that holds a module fills its
// slot, in that module.list, with a maker that answers a new module, or null when memory is short.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ModVeskLayoutBase;

using ModuleMaker = ModVeskLayoutBase *(*)();
// A maker handed the module made before it (ModTableUI's is handed the ModTable).
using GivenModuleMaker = ModVeskLayoutBase *(*)(ModVeskLayoutBase *given);

enum class ModuleList : int32_t { Core = 0, UserInterface = 1, After = 2 };

struct ModuleFactoryRow {
    const char *className;
    int32_t moduleId;
    ModuleList list;
    // One of the two is set, as the module's maker takes an argument or not.
    ZTHookSlot<ModuleMaker> *maker;
    ZTHookSlot<GivenModuleMaker> *givenMaker;
    // The id of the module the given maker is handed; 0 for a plain maker.
    int32_t givenId;
};

extern const ModuleFactoryRow kModuleFactoryRows[];
extern const int32_t kModuleFactoryRowCount;

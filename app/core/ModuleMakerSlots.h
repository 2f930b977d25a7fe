// The module factory table: one start-up slot per module the application makes, in the order
// start-up makes them (app/core/Modules.table, which tools/modules_gen.py checks against this
// header). The library that holds a module fills its slot in data/startup/hooks.list with a maker
// that answers a new module, or null when memory is short. The generated rows are what
// ModuleFactory walks.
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

// The core list.
extern ZTHookSlot<ModuleMaker> ModConfigMakerSlot;
extern ZTHookSlot<ModuleMaker> ModDokuMakerSlot;
extern ZTHookSlot<ModuleMaker> ModCompMakerSlot;
extern ZTHookSlot<ModuleMaker> ModFieldMakerSlot;
extern ZTHookSlot<ModuleMaker> ModPictMakerSlot;
extern ZTHookSlot<ModuleMaker> ModTempDocMakerSlot;
extern ZTHookSlot<ModuleMaker> ModVeskLayoutAppMakerSlot;
extern ZTHookSlot<ModuleMaker> ModTableMakerSlot;
extern ZTHookSlot<ModuleMaker> ModJobMakerSlot;
extern ZTHookSlot<ModuleMaker> ModLimitMakerSlot;
extern ZTHookSlot<ModuleMaker> ModBoxNameMakerSlot;
extern ZTHookSlot<ModuleMaker> ModColorMakerSlot;
extern ZTHookSlot<ModuleMaker> ModFeaturePointMakerSlot;
extern ZTHookSlot<ModuleMaker> ModStrikeMakerSlot;
extern ZTHookSlot<ModuleMaker> ModSectionColorMakerSlot;
extern ZTHookSlot<ModuleMaker> ModSectionMakerSlot;
extern ZTHookSlot<ModuleMaker> ModZerederMakerSlot;
extern ZTHookSlot<ModuleMaker> ModExportMakerSlot;

// The user-interface list.
extern ZTHookSlot<ModuleMaker> ModContextMakerSlot;
extern ZTHookSlot<ModuleMaker> ModEleArtDataMakerSlot;
extern ZTHookSlot<ModuleMaker> ModElementMakerSlot;
extern ZTHookSlot<ModuleMaker> ModLogoMakerSlot;
extern ZTHookSlot<ModuleMaker> ModVgbMakerSlot;
extern ZTHookSlot<ModuleMaker> ModAutomatOldUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModAutomatJobsMakerSlot;
extern ZTHookSlot<ModuleMaker> ModLogMakerSlot;
extern ZTHookSlot<ModuleMaker> ModExportUIMakerSlot;
extern ZTHookSlot<GivenModuleMaker> ModTableUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModOverflowMakerSlot;
extern ZTHookSlot<ModuleMaker> ModPlhBufferMakerSlot;
extern ZTHookSlot<ModuleMaker> ModChangeNotificationMakerSlot;
extern ZTHookSlot<ModuleMaker> ModBatchMakerSlot;
extern ZTHookSlot<ModuleMaker> ModBoxNameUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModStrikeUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModCorrMakerSlot;
extern ZTHookSlot<ModuleMaker> ModMobileUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModRasterMakerSlot;
extern ZTHookSlot<ModuleMaker> ModDokuUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModCompUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModLinkUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModFieldUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModPictUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModTempDocUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModJobUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModDebugMakerSlot;
extern ZTHookSlot<ModuleMaker> ModVeskLayoutAppUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModLimitUIMakerSlot;
extern ZTHookSlot<ModuleMaker> ModSectionUIMakerSlot;

// The module made after the user-interface list.
extern ZTHookSlot<ModuleMaker> ModAutomatOldMakerSlot;

// The module factory table: one start-up slot per module the application makes at start, in the
// order it makes them (the core list, the user-interface list, then the old automation module).
// Each is filled by the library that holds the module. An empty slot is skipped, so the
// application starts with the modules whose libraries are linked; a maker that answers null
// (memory ran out) stops the start with 0x70019.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ModVeskLayoutBase;

// Makes one module; null when memory runs out. The module registers itself.
using ModVeskLayoutMaker = ModVeskLayoutBase *(*)();
// The table module's user interface is handed the table module made before it (null when that
// slot is empty).
using ModTableUIMaker = ModVeskLayoutBase *(*)(ModVeskLayoutBase *table);

extern ZTHookSlot<ModVeskLayoutMaker> ModConfigMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModDokuMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModCompMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModFieldMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModPictMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModTempDocMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModVeskLayoutAppMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModTableMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModJobMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModLimitMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModBoxNameMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModColorMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModFeaturePointMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModStrikeMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModSectionColorMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModSectionMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModZerederMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModExportMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModContextMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModEleArtDataMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModElementMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModLogoMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModVgbMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModAutomatOldUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModAutomatJobsMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModLogMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModExportUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModOverflowMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModPlhBufferMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModChangeNotificationMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModBatchMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModBoxNameUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModStrikeUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModCorrMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModMobileUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModRasterMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModDokuUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModCompUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModLinkUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModFieldUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModPictUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModTempDocUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModJobUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModDebugMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModVeskLayoutAppUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModLimitUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModSectionUIMakerSlot;
extern ZTHookSlot<ModVeskLayoutMaker> ModAutomatOldMakerSlot;
extern ZTHookSlot<ModTableUIMaker> ModTableUIMakerSlot;

// The core list in start-up order.
inline constexpr int32_t kCoreModuleCount = 18;
extern const ZTHookSlot<ModVeskLayoutMaker> *const kCoreModuleMakers[kCoreModuleCount];
// The user-interface list in start-up order; the entry at kTableUIIndex is null: that module is
// made through ModTableUIMakerSlot.
inline constexpr int32_t kUIModuleCount = 30;
inline constexpr int32_t kTableUIIndex = 9;
extern const ZTHookSlot<ModVeskLayoutMaker> *const kUIModuleMakers[kUIModuleCount];

/*
 * Defines the start-up slots through which modules are made, and the two tables that put most of
 * them in order. A slot is a named place for a maker function; the tables hold only the addresses
 * of slots, so a maker put into a slot later is seen through the table as well. The order of the
 * slot definitions decides nothing: start-up order is the order of the table entries. Two slots
 * stand outside the tables, the old automation module's and the table user interface's, and have
 * to be reached by name.
 */
#include "app/core/ModVeskLayoutFactory.h"

// constinit makes the compiler refuse a slot that would need construction at run time. Each slot
// is therefore ready before any start-up code runs, and a maker filled in by another source file's
// initializer cannot be wiped by a later construction here. A new slot needs the same keyword, its
// extern line in the header and, if it belongs to a list, an entry in a table below.
constinit ZTHookSlot<ModVeskLayoutMaker> ModConfigMakerSlot("ModConfigMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModDokuMakerSlot("ModDokuMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModCompMakerSlot("ModCompMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModFieldMakerSlot("ModFieldMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModPictMakerSlot("ModPictMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModTempDocMakerSlot("ModTempDocMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModVeskLayoutAppMakerSlot("ModVeskLayoutAppMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModTableMakerSlot("ModTableMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModJobMakerSlot("ModJobMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModLimitMakerSlot("ModLimitMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModBoxNameMakerSlot("ModBoxNameMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModColorMakerSlot("ModColorMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModFeaturePointMakerSlot("ModFeaturePointMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModStrikeMakerSlot("ModStrikeMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModSectionColorMakerSlot("ModSectionColorMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModSectionMakerSlot("ModSectionMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModZerederMakerSlot("ModZerederMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModExportMakerSlot("ModExportMakerSlot");
// From here to ModSectionUIMakerSlot the slots belong to the user-interface table.
constinit ZTHookSlot<ModVeskLayoutMaker> ModContextMakerSlot("ModContextMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModEleArtDataMakerSlot("ModEleArtDataMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModElementMakerSlot("ModElementMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModLogoMakerSlot("ModLogoMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModVgbMakerSlot("ModVgbMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModAutomatOldUIMakerSlot("ModAutomatOldUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModAutomatJobsMakerSlot("ModAutomatJobsMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModLogMakerSlot("ModLogMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModExportUIMakerSlot("ModExportUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModOverflowMakerSlot("ModOverflowMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModPlhBufferMakerSlot("ModPlhBufferMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModChangeNotificationMakerSlot("ModChangeNotificationMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModBatchMakerSlot("ModBatchMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModBoxNameUIMakerSlot("ModBoxNameUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModStrikeUIMakerSlot("ModStrikeUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModCorrMakerSlot("ModCorrMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModMobileUIMakerSlot("ModMobileUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModRasterMakerSlot("ModRasterMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModDokuUIMakerSlot("ModDokuUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModCompUIMakerSlot("ModCompUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModLinkUIMakerSlot("ModLinkUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModFieldUIMakerSlot("ModFieldUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModPictUIMakerSlot("ModPictUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModTempDocUIMakerSlot("ModTempDocUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModJobUIMakerSlot("ModJobUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModDebugMakerSlot("ModDebugMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModVeskLayoutAppUIMakerSlot("ModVeskLayoutAppUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModLimitUIMakerSlot("ModLimitUIMakerSlot");
constinit ZTHookSlot<ModVeskLayoutMaker> ModSectionUIMakerSlot("ModSectionUIMakerSlot");
// In neither table: its module is made after both lists, so adding it to one of them would change
// when it is made.
constinit ZTHookSlot<ModVeskLayoutMaker> ModAutomatOldMakerSlot("ModAutomatOldMakerSlot");
// Its maker takes the table module as an argument, so the slot has a different type and its
// address cannot be stored in the user-interface table.
constinit ZTHookSlot<ModTableUIMaker> ModTableUIMakerSlot("ModTableUIMakerSlot");

// The header's extern declaration gives this const array external linkage; without that include it
// would be private to this file. Keep the number of entries equal to kCoreModuleCount: one entry
// too many does not compile, but one too few compiles and leaves a null pointer at the end.
const ZTHookSlot<ModVeskLayoutMaker> *const kCoreModuleMakers[kCoreModuleCount] = {
    &ModConfigMakerSlot,       &ModDokuMakerSlot,    &ModCompMakerSlot,          &ModFieldMakerSlot,
    &ModPictMakerSlot,         &ModTempDocMakerSlot, &ModVeskLayoutAppMakerSlot, &ModTableMakerSlot,
    &ModJobMakerSlot,          &ModLimitMakerSlot,   &ModBoxNameMakerSlot,       &ModColorMakerSlot,
    &ModFeaturePointMakerSlot, &ModStrikeMakerSlot,  &ModSectionColorMakerSlot,  &ModSectionMakerSlot,
    &ModZerederMakerSlot,      &ModExportMakerSlot,
};

// The null entry must stay at kTableUIIndex. Counting from 0, ModContextMakerSlot is 0,
// ModExportUIMakerSlot is 8, the null is 9 and ModOverflowMakerSlot is 10. An entry inserted or
// removed above the null shifts it, so the constant has to change along with kUIModuleCount. Code
// that walks this table must test for the null before using an entry.
const ZTHookSlot<ModVeskLayoutMaker> *const kUIModuleMakers[kUIModuleCount] = {
    &ModContextMakerSlot,
    &ModEleArtDataMakerSlot,
    &ModElementMakerSlot,
    &ModLogoMakerSlot,
    &ModVgbMakerSlot,
    &ModAutomatOldUIMakerSlot,
    &ModAutomatJobsMakerSlot,
    &ModLogMakerSlot,
    &ModExportUIMakerSlot,
    nullptr,
    &ModOverflowMakerSlot,
    &ModPlhBufferMakerSlot,
    &ModChangeNotificationMakerSlot,
    &ModBatchMakerSlot,
    &ModBoxNameUIMakerSlot,
    &ModStrikeUIMakerSlot,
    &ModCorrMakerSlot,
    &ModMobileUIMakerSlot,
    &ModRasterMakerSlot,
    &ModDokuUIMakerSlot,
    &ModCompUIMakerSlot,
    &ModLinkUIMakerSlot,
    &ModFieldUIMakerSlot,
    &ModPictUIMakerSlot,
    &ModTempDocUIMakerSlot,
    &ModJobUIMakerSlot,
    &ModDebugMakerSlot,
    &ModVeskLayoutAppUIMakerSlot,
    &ModLimitUIMakerSlot,
    &ModSectionUIMakerSlot,
};

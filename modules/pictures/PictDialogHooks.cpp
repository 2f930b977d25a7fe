#include "modules/pictures/PictDialogHooks.h"

constinit ZTHookSlot<DlgExportImagesHook> DlgExportImagesSlot("DlgExportImagesSlot");
constinit ZTHookSlot<DlgCheckinImageHook> DlgCheckinImageSlot("DlgCheckinImageSlot");
constinit ZTHookSlot<DlgZentImageHook> DlgZentImageSlot("DlgZentImageSlot");
constinit ZTHookSlot<DlgImportImageHook> DlgImportImageSlot("DlgImportImageSlot");
constinit ZTHookSlot<DlgPrintImagesHook> DlgPrintImagesSlot("DlgPrintImagesSlot");
constinit ZTHookSlot<DlgSearchImageDunkaHook> DlgSearchImageDunkaSlot("DlgSearchImageDunkaSlot");

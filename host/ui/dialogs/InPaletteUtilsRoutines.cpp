#include "host/ui/dialogs/InPaletteUtilsRoutines.h"

#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"

IxPalleteUtilsHost InPaletteUtilsRoutines() {
    IxPalleteUtilsHost host;
    host.applyPaletteSet = &InPaletteUIUtils::ApplyPaletteSet;
    host.applyPaletteConfig = &InPaletteUIUtils::ApplyPaletteConfig;
    host.installWorkspace = &InPaletteUtils::InstallWorkspace;
    host.createPalettes = &InPaletteUIUtils::CreatePalettes;
    return host;
}

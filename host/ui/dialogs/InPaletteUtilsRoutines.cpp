#include "host/ui/dialogs/InPaletteUtilsRoutines.h"

#include "host/core/InPaletteUtils.h"

IxPalleteUtilsHost InPaletteUtilsRoutines() {
    IxPalleteUtilsHost host;
    host.applyPaletteSet = &InPaletteUtils::ApplyPaletteSet;
    host.applyPaletteConfig = &InPaletteUtils::ApplyPaletteConfig;
    host.installWorkspace = &InPaletteUtils::InstallWorkspace;
    host.createPalettes = &InPaletteUtils::CreatePalettes;
    return host;
}

/*
 * Resets and copies the export settings member by member; both methods name the same members, so a
 * new one has to be added to each.
 */
#include "modules/fields/export/ExportSettings.h"

// The state after a reset is print mode with an empty folder, no image type modes and the other
// values at 0 or empty.
void ExportSettings::Reset() {
    mode = kModePrint;
    folder.Clear();
    currentDocument = useFolio = exportAssignedAssets = correctFileExtensions = assetInfo = removeStrikes =
        adjustAssetSize = 0;
    imageTypeModes.clear();
    originalVariant = configuration = 0;
    transferServer.Empty();
}

void ExportSettings::Assign(const ExportSettings &other) {
    if (this == &other)
        return;
    mode = other.mode;
    folder = other.folder;
    currentDocument = other.currentDocument;
    useFolio = other.useFolio;
    exportAssignedAssets = other.exportAssignedAssets;
    correctFileExtensions = other.correctFileExtensions;
    assetInfo = other.assetInfo;
    removeStrikes = other.removeStrikes;
    adjustAssetSize = other.adjustAssetSize;
    imageTypeModes = other.imageTypeModes;
    originalVariant = other.originalVariant;
    configuration = other.configuration;
    transferServer = other.transferServer;
}

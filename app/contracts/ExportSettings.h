// One export run's settings: what the export dialog and its settings palette fill and what the
// automation's collect-for-output job hands over.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>
#include <utility>
#include <vector>

class ExportSettings {
public:
    static constexpr int32_t kModePrint = 0, kModeTranslation = 1, kModeAssetList = 2;

    // Every number 0, folder, image-type list and server name empty.
    void Reset() {
        mode = kModePrint;
        folder.Clear();
        currentDocument = useFolio = exportAssignedAssets = correctFileExtensions = assetInfo = removeStrikes =
            adjustAssetSize = 0;
        imageTypeModes.clear();
        originalVariant = configuration = 0;
        transferServer.Empty();
    }
    void Assign(const ExportSettings &other) {
        if (this != &other)
            *this = other;
    }

    int32_t mode = kModePrint;
    ZTWPath folder;
    // The variant-file key of the open document the run exports; 0: documents from the list.
    int32_t currentDocument = 0;
    int32_t useFolio = 0;
    int32_t exportAssignedAssets = 0;
    int32_t correctFileExtensions = 0;
    int32_t assetInfo = 0;
    int32_t removeStrikes = 0;
    int32_t adjustAssetSize = 0;
    // (image file type name, export mode) in the palette's order.
    std::vector<std::pair<ZTWString, int32_t>> imageTypeModes;
    // Translation: the original language's variant type, the transfer configuration, the server.
    int32_t originalVariant = 0;
    int32_t configuration = 0;
    ZTWString transferServer;
};

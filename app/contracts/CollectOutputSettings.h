// The settings of a collect-for-print run that the automation hands to the export module.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <utility>
#include <vector>

struct CollectOutputSettings {
    // 0 collect for print; 1 translation and 2 the asset list are the export dialog's own.
    int32_t mode = 0;
    ZTWString folder;
    int32_t currentDocument = 0;
    int32_t useFolio = 0;
    int32_t exportAssignedAssets = 0;
    int32_t correctFileExtensions = 0;
    int32_t assetInfo = 0;
    int32_t removeStrikes = 1;
    int32_t adjustAssetSize = 0;
    // (picture file type name, asset mode), "<none>" first.
    std::vector<std::pair<ZTWString, int32_t>> imageTypeModes;
};

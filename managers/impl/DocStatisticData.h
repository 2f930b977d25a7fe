// The statistics of one catalogue document as the document-statistics manager fills them for
// the statistics dialog: the document and its page range, then the counts of its elements and
// assets. Every value is 0 until the manager fills it.
#pragma once

#include "datamodel/dokData.h"

#include <cstdint>

struct DocStatisticData {
    dokKeyObj document;
    int32_t firstPage = 0;
    int32_t lastPage = 0;
    int32_t assetComponents = 0;
    int32_t assignedAssets = 0;
    int32_t elementsWithoutAssets = 0;
    int32_t elementsWithAssets = 0;
    int32_t assetsWithoutPlaceholderFlag = 0;
    int32_t assetsWithPlaceholderFlag = 0;
    // Assets with placeholder flag among all assets, in whole percent.
    int32_t placeholderPercentage = 0;
};

#pragma once

#include "datamodel/rszData.h"
#include "managers/values/LiveCatalogTypeKeySelector.h"

// Raster sizes (rsz) of a catalog type.
class RasterSizeSelector : public LiveCatalogTypeKeySelector<rszData, &rszData::rszktykeyi> {
public:
    using LiveCatalogTypeKeySelector::LiveCatalogTypeKeySelector;
};

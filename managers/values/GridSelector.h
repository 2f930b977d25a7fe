#pragma once

#include "datamodel/grdData.h"
#include "managers/values/LiveCatalogTypeKeySelector.h"

// Page grids (grd) of a catalog type.
class GridSelector : public LiveCatalogTypeKeySelector<grdData, &grdData::grdktykeyi> {
public:
    using LiveCatalogTypeKeySelector::LiveCatalogTypeKeySelector;
};

#pragma once

#include "datamodel/cltData.h"
#include "managers/values/CatalogTypeKeySelector.h"

// Clusters (clt) of a catalog type.
class ClusterSelector : public CatalogTypeKeySelector<cltData, &cltData::cltktykeyi> {
public:
    using CatalogTypeKeySelector::CatalogTypeKeySelector;
};

#pragma once

#include "datamodel/katData.h"
#include "managers/values/CatalogTypeKeySelector.h"

// Catalogs (kat) of a catalog type.
class CatalogSelector : public CatalogTypeKeySelector<katData, &katData::katktykeyi> {
public:
    using CatalogTypeKeySelector::CatalogTypeKeySelector;
};

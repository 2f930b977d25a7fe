#pragma once

#include "datamodel/etyData.h"
#include "managers/values/CatalogTypeKeySelector.h"

// Element types (ety) of a catalog type.
class ElementTypeSelector : public CatalogTypeKeySelector<etyData, &etyData::etyktykeyi> {
public:
    using CatalogTypeKeySelector::CatalogTypeKeySelector;
};

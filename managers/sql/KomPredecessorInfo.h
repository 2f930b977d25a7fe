#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"

#include <cstdint>

// A copied component with the names of its source, as the component lineage lookups give it.
struct KomPredecessorInfo {
    komKeyObj component;        // the copy
    int32_t unused = 0;         // left unset by the lookups
    int32_t elementVariant = 0; // variant of the copy's element
    ZTWString catalogName;      // katbezc of the source
    ZTWString elementName;      // probezc of the source
    ZTWString componentName;    // kombezc of the source
};

// The records of the component lineage lookups: a copied component with the names of its
// source, and a component with the one it refers to.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"

#include <cstdint>

struct KomPredecessorInfo {
    komKeyObj component;        // the copy
    int32_t unused = 0;         // left unset by the lookups
    int32_t elementVariant = 0; // variant of the copy's element
    ZTWString catalogName;      // katbezc of the source
    ZTWString elementName;      // probezc of the source
    ZTWString componentName;    // kombezc of the source
};

class KomPredecessorInfoArr : public ZTDynArr2Of<KomPredecessorInfo> {};

struct KomPoliInfo {
    komKeyObj component; // the current component
    komKeyObj referred;  // the component its kompoli names
    int32_t check = 0;   // komchki of the referred component
};

class KomPoliInfoArr : public ZTDynArr2Of<KomPoliInfo> {};

// A component and the component it was copied from; both keys start cleared.
struct KomOriginPair {
    komKeyObj current;
    komKeyObj source;
};

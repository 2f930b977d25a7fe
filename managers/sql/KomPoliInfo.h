#pragma once

#include "datamodel/komData.h"

#include <cstdint>

// A component with the one it refers to, as the component lineage lookups give it.
struct KomPoliInfo {
    komKeyObj component; // the current component
    komKeyObj referred;  // the component its kompoli names
    int32_t check = 0;   // komchki of the referred component
};

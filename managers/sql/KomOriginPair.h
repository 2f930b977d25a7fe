#pragma once

#include "datamodel/komData.h"

// A component and the component it was copied from; both keys start cleared.
struct KomOriginPair {
    komKeyObj current;
    komKeyObj source;
};

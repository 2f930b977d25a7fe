#pragma once

#include "datamodel/dokData.h"

#include <cstdint>

// The mark symbol of open correction marks of a document and how many there are.
struct DocCorrCounter {
    dokKeyObj document;
    int32_t symbol = 0;
    int32_t count = 0;
};

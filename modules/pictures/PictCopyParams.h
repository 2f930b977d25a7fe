// What a document's image copy is asked for, as the export fills it in; the documents module
// passes the defaults.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>

struct PictCopyParams {
    // Not 0: the images assigned to the document's elements are gone through; 1: copied.
    int32_t copyAssigned = 0;
    bool correctExtensions = true;
    bool writeReport = false;
    // Database images placed far from 100 % are replaced by scaled copies.
    bool scaleImages = false;
    // (copy option, asset type name) of each asset type; a linked file takes the first entry's.
    LBArray2 options;
};

// One checked-out file: the image it belongs to, the asset's editor class and where the copy lies.
// The list exists only while one checkout starts its editors.
#pragma once

#include "base/io/file/ZTWPath.h"

#include <cstdint>
#include <vector>

struct CheckoutData {
    int32_t key = 0;
    int16_t editorClass = 0; // the asset row's bldcres
    ZTWPath path;
};

using CheckoutDataArr = std::vector<CheckoutData>;

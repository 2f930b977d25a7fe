// What the element dialog hands back after OK: the edited row, its description (a change stays
// here until the store, so Cancel leaves the shared element untouched), the sub-elements of a
// group element in their order, its components, the chosen variant types and the changed
// property values.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"

#include <cstdint>

struct ElementEdit {
    // protyps of a group element, whose sub-elements are listed in table ppz.
    static constexpr int16_t kGroupElement = 1;

    proData row;
    ZTWString description;
    ZTObjArr subElements; // proKeyObj
    ZTObjArr components;  // komKeyObj
    ZTKeyArr variantTypes; // kvtkeyi
    ZTObjArr properties;  // pflData
};

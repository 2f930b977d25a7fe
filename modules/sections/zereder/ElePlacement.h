// One element of the placement order: its key, the page column it starts in and the top-left
// corner of its extent in whole points; the group-member mark of a group element's sub-element.
#pragma once

#include "datamodel/proData.h"

#include <cstdint>

class ElePlacement : public proKeyObj {
public:
    ElePlacement() = default;
    ElePlacement(int32_t prokey, int32_t prokavkey, int16_t column, int32_t x, int32_t y);
    ElePlacement(const ElePlacement &other);
    // Copies the key and the four members; assigning to itself does nothing.
    ElePlacement &operator=(const ElePlacement &other);
    ~ElePlacement() override;

    int16_t nColumn = 0;
    int32_t nX = 0;
    int32_t nY = 0;
    int32_t bGroupMember = 0;
};

#include "modules/sections/zereder/ElePlacement.h"

ElePlacement::ElePlacement(int32_t prokey, int32_t prokavkey, int16_t column, int32_t x, int32_t y)
    : proKeyObj(prokey, prokavkey), nColumn(column), nX(x), nY(y) {}

ElePlacement::ElePlacement(const ElePlacement &other)
    : proKeyObj(other), nColumn(other.nColumn), nX(other.nX), nY(other.nY), bGroupMember(other.bGroupMember) {}

ElePlacement &ElePlacement::operator=(const ElePlacement &other) {
    if (this == &other)
        return *this;
    prokeyi = other.prokeyi;
    prokavkeyi = other.prokavkeyi;
    nColumn = other.nColumn;
    nX = other.nX;
    nY = other.nY;
    bGroupMember = other.bGroupMember;
    return *this;
}

ElePlacement::~ElePlacement() = default;

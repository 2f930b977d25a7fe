// One entry of a colour definition's source-colour or trapping list: the other colour's id and
// a value (its share, or the trapping against it).
#pragma once

#include <cstdint>

struct XpColorItem {
    int16_t colorId = 0;
    double value = 0.0;
};

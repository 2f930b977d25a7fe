#pragma once

#include <cstdint>

// What the check needs of an attribute's description; the editors fill it from their own
// attribute or field definition.
struct ZTAttributeDesc {
    int32_t kind = 1;
    int32_t maxLength = 0; // texts (kind 1) are cut to it; a negative length cuts nothing
};

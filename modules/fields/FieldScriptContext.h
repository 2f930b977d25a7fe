// The record a field script runs on: the keys of the placeholder's request as the executor
// holds them. 0 means "none".
#pragma once

#include <cstdint>

struct FieldScriptContext {
    int32_t variantKey = 0;       // kavkeyi
    int32_t elementKey = 0;       // prokeyi
    int32_t articleKey = 0;       // artkeyi
    int32_t attributeTypeKey = 0; // ftykeyi
    int16_t priceNumber = 0;      // prsnums
};

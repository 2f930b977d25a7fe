// What the field module finds behind a placeholder at a text position: the article in its
// catalogue variant, the price number for price fields and the request's extra key.
#pragma once

#include <cstdint>

struct ArticleAtPosition {
    bool found = false;
    int32_t articleKey = 0;
    int32_t variantKey = 0;
    int32_t priceNumber = 0;
    int32_t extraKey = 0;
};

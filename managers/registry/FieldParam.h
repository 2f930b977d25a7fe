// A table field of a generated table: the kind of object it shows and its field code (single
// characters), with the keys of the objects it is read from.
#pragma once

#include <cstdint>

class FieldParam {
public:
    char16_t kind = 0;
    char16_t code = 0;
    int32_t element = 0;
    int32_t article = 0; // also the article of a price or an attribute
    int16_t priceNumber = 0;
    int32_t catalogVariant = 0;
    int32_t fieldType = 0; // of an attribute
};

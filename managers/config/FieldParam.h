// The parameter block the placeholder resolver fills for one field before it is evaluated: the
// field's kind and code characters, the keys of the objects it is read from and a value of its
// definition. Which slot means what is the resolver's business; the named slots are those the
// table fields use.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class FieldParam {
public:
    explicit FieldParam(int32_t owner = 0) : owner(owner) {}
    FieldParam(const FieldParam &) = default;
    FieldParam &operator=(const FieldParam &) = default;
    virtual ~FieldParam() = default;

    // Back to the state after construction; the owner value stays.
    void Reset() { *this = FieldParam(owner); }

    int32_t fieldDefinition = 1;
    char16_t kind = 0;
    char16_t code = 0;
    // The six object references.
    int32_t element = 0;
    int32_t article = 0; // also the article of a price or an attribute
    int32_t catalogVariant = 0;
    int32_t fieldType = 0; // of an attribute
    int32_t object5 = 0;
    int32_t object6 = 0;
    int16_t priceNumber = 0;
    int16_t shortValue = 0;
    int32_t value = 0;
    int32_t owner;
    int32_t values[3] = {0, 0, 0};
    int16_t flag = 0;
    ZTWString text;
};

// One field request resolved to database keys: filled by the placeholder context resolver, handed
// to the getters, and carrying the computed text back. The caller owns it; one per computation.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class FieldParam {
public:
    explicit FieldParam(int32_t pageBase = 0) : pageBase(pageBase) {}
    FieldParam(const FieldParam &) = default;
    FieldParam &operator=(const FieldParam &) = default;
    virtual ~FieldParam() = default;

    // Every member back to those of a new parameter with the same page base.
    void Reset() { *this = FieldParam(pageBase); }

    // Copied from the field definition when the identity resolves.
    int32_t definitionAttribute = 1;
    char kind = 0;  // the mark's kind letter
    char field = 0; // the mark's field letter
    int32_t elementKey = 0;
    int32_t articleKey = 0;
    int32_t priceNumber = 0;
    int32_t catalogVariantKey = 0;
    int32_t imageKey = 0;
    // The mark's extra key: a feature-type or property-type key.
    int32_t extraKey = 0;
    int16_t pageOffset = 0;
    int16_t priceGroup = 0;
    // Written by the table kinds.
    int32_t tableResult = 0;
    int32_t pageBase;
    // Set to 1 before dispatch; the getters take them from the field definition.
    int32_t updateFlags[2] = {0, 0};
    // Non-zero: the text is a list of database items.
    int32_t listFlag = 0;
    // 0 unset; 1 text, 3 number, 6 price, 4 date, 5 date and time.
    int16_t fieldType = 0;
    ZTWString text;
    // --- the update of placeholders ---
    // The decimal separator of the document's template, carried by each request of an update
    // rather than set for the whole program.
    char16_t decimalSeparator = u'.';
};

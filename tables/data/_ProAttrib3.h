// One attribute value of a product record, kept by its field type key.
#pragma once

#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class _ProAttrib3 : public ZTHashObj {
public:
    _ProAttrib3(int32_t fieldTypeKey, const ZTWString &value) : FieldTypeKey(fieldTypeKey), Value(value) {}
    int32_t Hash() const override { return FieldTypeKey; }

    int32_t FieldTypeKey;
    ZTWString Value;
};

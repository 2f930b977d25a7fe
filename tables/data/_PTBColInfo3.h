// One entry of the product data's field catalogue.
#pragma once

#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class _PTBColInfo3 : public ZTHashObj {
public:
    explicit _PTBColInfo3(int32_t fieldId) : FieldId(fieldId) {}
    int32_t Hash() const override { return FieldId; }

    int32_t FieldId;
    char TypeChar = 0;
    char FieldChar = 0;
    int32_t AttributeKey = 0;
    int32_t Mark = 0;
    // 1 text; 2, 3 and 6 numbers; 4 and 5 dates.
    int16_t DataType = 1;
    ZTWString Name;
    int32_t Defined = 0;
    ZTWString CatalogValue;
    ZTWString Column;
};

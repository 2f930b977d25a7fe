#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class ZTPDFFormField;

// The fields of one document; it does not delete them, its owner does.
class ZTPDFFormFieldPtrArr : public ZTPtrArr {
public:
    ZTPDFFormField *GetField(int32_t i) const { return static_cast<ZTPDFFormField *>(GetAt(i)); }
};

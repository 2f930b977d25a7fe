#pragma once

#include "base/core/object/ZTComparator.h"

#include <cstdint>

// Orders font-face records (items of IxFontFaceArr) by their key text.
class IxFontFaceCompare : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Rows of table gko by their order number gkoordi: the difference, held to 32 bits.
class GkoComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

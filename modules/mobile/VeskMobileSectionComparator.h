#pragma once

#include "base/core/object/ZTComparator.h"

#include <cstdint>

// Orders the sections of a catalogue by their layout order (strnums), ascending.
class VeskMobileSectionComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Orders the items of a handle list (IxUIDRef::Compare).
class IxUIDRefComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

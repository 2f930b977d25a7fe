// Stateless order over objects.
#pragma once

#include <cstdint>

// Lets callers order objects through a virtual call returning a signed integer.
class ZTObject;

class ZTComparator {
public:
    virtual ~ZTComparator() = default;
    virtual int32_t Compare(const ZTObject* a, const ZTObject* b) const = 0;
};

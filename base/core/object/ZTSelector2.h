// A comparator that also tests single objects (used by hash-table selections).
#pragma once

#include <cstdint>

#include "base/core/object/ZTComparator.h"
#include "base/core/string/ZTString.h"

class ZTWString;

class ZTSelector2 : public ZTComparator {
public:
    // Non-zero when the object is accepted.
    virtual int32_t Match(const ZTObject* obj) const = 0;

    // The characters 0 to 9 of the text, in order, as 8-bit text (sorting numbers held in free
    // text fields count only their digits).
    static ZTString KeepDigits(const ZTWString& text);
};

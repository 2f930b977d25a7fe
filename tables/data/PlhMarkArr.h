// The placeholder marks of values: the marks of one field's values, of one line or one cell of a
// table. Kept in the order they were added; new items are empty marks.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "host/values/records/PlhMark.h"

class PlhMarkArr : public ZTDynArr2Of<PlhMark> {
public:
    PlhMarkArr() = default;
};

// One scale entry of a fitted text table: a field, whether its texts may be scaled, and by how
// much. A new entry is all zeros; the fitting sets flag 1 and factor 1.0 when it makes one.
#pragma once

#include <cstdint>

struct _ScaleParam {
    int32_t FieldId = 0;
    int32_t Scalable = 0;
    double Factor = 0;
};

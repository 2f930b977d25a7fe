// One box of a name check: the box, the name it had and its count.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

class IxBoxNameInfo {
public:
    IxUIDRef box;
    ZTWString name;
    int32_t count = 0;
};

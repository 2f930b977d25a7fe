// One named item of a layout object: the name of its box-name slug and its reference.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

class InBoxNameInfo {
public:
    ZTWString name;
    IxUIDRef ref;
};

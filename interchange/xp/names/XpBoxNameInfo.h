// One entry of a box-name list: a name and the reference of the box or table cell it names.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

struct XpBoxNameInfo {
    ZTWString name;
    IxUIDRef ref;
};

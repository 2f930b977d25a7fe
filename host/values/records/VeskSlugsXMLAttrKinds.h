// The slug kinds that have an XML attribute form, and their names; shared by the slug
// attribute writer and reader.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class VeskSlugsXMLAttrKinds {
public:
    // 1 to 4, 20 to 22, 24 to 32 and 34 to 36.
    static bool IsHandled(int32_t type);
    // Empty for a type that is not handled.
    static ZTString GetName(int32_t type);
};

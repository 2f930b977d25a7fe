// The mark kinds that have an XML attribute form, and their names; shared by the mark
// attribute writer and reader.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class VeskMarksXMLAttrKinds {
public:
    // 2, 3 and 4.
    static bool IsHandled(int32_t type);
    // Empty for a type that is not handled.
    static ZTString GetName(int32_t type);
};

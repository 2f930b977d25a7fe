// Object styles on the host, as the interchange names them.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class InStyleUtils {
public:
    // Maps one of the three built-in object style names between English and the current
    // interface language (toInterfaceLanguage set: English to local, clear: back). The result
    // starts as the name; 1 when a row of the language matched (case-insensitive), else 0.
    static int32_t MapBuiltInObjectStyleName(const ZTWString &name, int32_t toInterfaceLanguage, ZTWString &result);
};

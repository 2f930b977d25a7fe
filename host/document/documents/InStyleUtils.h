// Object styles on the host, as the interchange names them.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InStyleUtils {
public:
    // Maps one of the three built-in object style names between English and the current
    // interface language (toInterfaceLanguage set: English to local, clear: back). The result
    // starts as the name; 1 when a row of the language matched (case-insensitive), else 0.
    static int32_t MapBuiltInObjectStyleName(const ZTWString &name, int32_t toInterfaceLanguage, ZTWString &result);
    // The style's name in host form (groups joined by U+E00B); empty when it cannot be had.
    static void GetObjectStyleName(ZTWString &name, const UIDRef &style);
    // The object style of the escaped name in the document of any of its objects; kInvalidUID when none.
    static UID FindObjectStyle(const UIDRef &document, const ZTWString &name);
    // Not empty, begins with "[" and ends with "]".
    static bool IsBracketedName(const ZTWString &name);
};

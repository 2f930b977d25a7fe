// Single host queries of the application: whether a plug-in is loaded, the variant suffix of the
// log file's name, and running the host's command 0x133.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class InAppUtils {
public:
    // 1 when the session's plug-in manager knows a plug-in of that id, else 0.
    static int32_t IsHostPluginPresent(uint32_t id);
    // Empties the text; this host has no variant. 0.
    static int32_t GetVariantSuffix(ZTWString &suffix);
    // 0, or 0x90005 when the command ran and failed; 0 also when it cannot be made.
    [[nodiscard]] static int32_t RunHostCommand133();
};

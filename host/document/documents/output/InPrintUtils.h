// Print presets on the host: the import of a preset file into the session's preset list and the
// name of the preset the last PostScript output used.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

class InPrintUtils {
public:
    // Replaces the session's removable presets by those of the file (the fixed ones stay). The
    // earlier presets go only once the import succeeded, so a failed import keeps them all.
    // 0; 0x7000D for a missing file (detail: the import's message); 0x70001 when the host
    // cancelled; 0xA0022 when it failed, with the host's words as detail.
    [[nodiscard]] static int32_t ImportPrintPresets(const ZTWPath &path);
    // A copy of the name of the preset the last PostScript output used; empty when it found none.
    static ZTWString GetLastPostScriptSetting();
};

// Document exports as the modules call them. The bodies belong to the host side (host/document),
// which talks to the host's export commands; the framework only declares them.
#pragma once

#include <cstdint>

#include "ix/core/IxSwfExportSettings.h"
#include "ix/objects/IxUIDRef.h"

class IxExportUtils {
public:
    // SWF: keeps a copy of the settings as the last export's, then exports the spreads or pages of
    // the range into the target file. The target is replaced only by a file this export wrote; an
    // existing target stays as it was when the export fails. 0 or an error code.
    [[nodiscard]] static int32_t ExportSwf(const IxUIDRef &document, const IxSwfExportSettings &settings);
    // The settings of the last SWF export asked for (defaults before the first).
    static const IxSwfExportSettings &GetLastSwfExportSettings();
    // The left and top bleed the last export used (the SWF export uses none).
    static double GetExportBleedLeft();
    static double GetExportBleedTop();
};

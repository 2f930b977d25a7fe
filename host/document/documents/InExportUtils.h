// The host side of the document exports the framework's export utilities call.
#pragma once

#include <cstdint>

#include "ix/core/IxSwfExportSettings.h"
#include "ix/objects/IxUIDRef.h"

class InExportUtils {
public:
    // Exports the range of spreads (or pages) through the host's SWF export command. The command
    // writes into a file beside the target ("<target>.tmp"), which replaces the target only when
    // the export succeeded (or failed with tolerate errors after writing it); otherwise it is
    // removed and an existing target stays. The document observer is silent and text limits are
    // ignored for the duration, alerts are off while the command runs. 0 or the command's error.
    [[nodiscard]] static int32_t ExportSwf(const IxUIDRef &document, const IxSwfExportSettings &settings);
    static double GetExportBleedLeft();
    static double GetExportBleedTop();
    // The suffix of the file an export writes before it becomes the target.
    static constexpr char16_t kPartialSuffix[] = u".tmp";
};

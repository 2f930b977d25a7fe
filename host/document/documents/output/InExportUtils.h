// The host side of the framework's PDF export: the export command with a named export style of
// the session, the page or spread range, the bleed extents with the printer-marks allowance, alerts
// off while it runs. The results of the last export live until the next one starts.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "ix/core/IxExportHost.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/core/IxSwfExportHost.h"
#include "ix/core/IxSwfExportSettings.h"
#include "ix/objects/IxUIDRef.h"

class InExportUtils {
public:
    // A file already at the target is moved aside first (to the name with ".previous" added) so
    // that only a file written by this export counts; it goes once the export has succeeded. A
    // failed export removes what it wrote (unless the failure is tolerated).
    [[nodiscard]] static int32_t ExportPdf(const IxUIDRef &document, const IxPdfExportSettings &settings);
    static void GetLastPdfExportText(ZTWString &out);
    static double GetLastPdfBleedLeft();
    static double GetLastPdfBleedTop();
    // 0, or 0xA001F when the style list cannot create the style.
    [[nodiscard]] static int32_t EnsurePdfStyle(const ZTWString &name);
    static int32_t HasPdfStyle(const ZTWString &name);

    // SWF: the range of spreads (or pages) through the host's SWF export command. The command
    // writes into a file beside the target ("<target>.tmp"), which replaces the target only when
    // the export succeeded (or failed with tolerate errors after writing it); otherwise it is
    // removed and an existing target stays. The document observer is silent and text limits are
    // ignored for the duration, alerts are off while the command runs. 0 or the first error.
    [[nodiscard]] static int32_t ExportSwf(const IxUIDRef &document, const IxSwfExportSettings &settings);
    // The bleed extents of the last export, PDF or SWF (which uses none).
    static double GetExportBleedLeft() { return GetLastPdfBleedLeft(); }
    static double GetExportBleedTop() { return GetLastPdfBleedTop(); }
    static void ClearLastExportExtents();
    // The suffix of the file an SWF export writes before it becomes the target.
    static constexpr char16_t kPartialSuffix[] = u".tmp";
};

// What fills the framework's export slot (IxExportHostSlot).
IxExportHost InExportUtilsRoutines();
// What fills the framework's SWF export slot (IxSwfExportHostSlot).
IxSwfExportHost InExportUtilsSwfRoutines();

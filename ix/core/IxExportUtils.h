// The framework's document exports. The PDF operations forward to the host's export through
// IxExportHostSlot; the framework keeps a copy of the last PDF settings it was given.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxExportHost.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxPsExportSettings.h"
#include "ix/core/IxSwfExportHost.h"
#include "ix/core/IxSwfExportSettings.h"
#include "ix/objects/IxUIDRef.h"

extern ZTHookSlot<IxExportHost> IxExportHostSlot;
// The SWF export's host side.
extern ZTHookSlot<IxSwfExportHost> IxSwfExportHostSlot;

class IxExportUtils {
public:
    // Stores a copy of the settings, then exports; 0xA001E when no host export is there.
    [[nodiscard]] static int32_t ExportPdf(const IxUIDRef &document, const IxPdfExportSettings &settings);
    // The style used by the last export (and " / " with the error text when one was tolerated).
    static void GetLastPdfExportText(ZTWString &out);
    // The left and top extents of the last export: bleed plus the printer-marks allowance.
    static double GetLastPdfBleedLeft();
    static double GetLastPdfBleedTop();
    // Makes sure the host has an export style of that name: 0, or 0xA001F.
    [[nodiscard]] static int32_t EnsurePdfStyle(const ZTWString &name);
    // 1 when the host has an export style of that name, else 0.
    static int32_t HasPdfStyle(const ZTWString &name);
    // The settings the last ExportPdf was given (the defaults before any).
    static IxPdfExportSettings GetLastPdfExportSettings();

    // SWF, through IxSwfExportHostSlot: keeps a copy of the settings as the last export's, then
    // exports the spreads or pages of the range into the target file. The target is
    // replaced only by a file this export wrote; an existing target stays when the export fails.
    // 0xA002E without the host.
    [[nodiscard]] static int32_t ExportSwf(const IxUIDRef &document, const IxSwfExportSettings &settings);
    static const IxSwfExportSettings &GetLastSwfExportSettings();
    // The left and top bleed the last export used (the SWF export uses none).
    static double GetExportBleedLeft();
    static double GetExportBleedTop();

    // PostScript (IxExportUtilsPostScript.cpp): the settings of the last PostScript output, which
    // the print hooks read; the defaults before any.
    static IxPsExportSettings GetLastPsExportSettings();
    // Stores a copy of the settings as the last ones, then the host's PostScript output: 0, 0xA0020
    // when the print preset does not exist, 0xA0021 when the output fails or there is no host.
    [[nodiscard]] static int32_t ExportPostScript(const IxUIDRef &document, const IxPsExportSettings &settings);
    static void SetLastPsExportSettings(const IxPsExportSettings &settings);
};

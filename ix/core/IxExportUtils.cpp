/*
 * Forwards the PDF operations to the functions in the host slot and remembers the last export's
 * settings. Each function pointer is tested on its own, so a host may fill only some of them:
 * without its function, an export or style creation returns an error, while a query answers empty
 * text, 0.0 or 0.
 */
#include "ix/core/IxExportUtils.h"

#include "ix/core/IxTexts.h"

constinit ZTHookSlot<IxExportHost> IxExportHostSlot("IxExportHostSlot");

namespace ix_export_utils {

IxPdfExportSettings &LastPdfSettings() {
    // Built on first use, so it holds the defaults until an export stores others.
    static IxPdfExportSettings settings;
    return settings;
}

} // namespace ix_export_utils

int32_t IxExportUtils::ExportPdf(const IxUIDRef &document, const IxPdfExportSettings &settings) {
    // Stored before the host is called, so the last settings change even when the export fails.
    ix_export_utils::LastPdfSettings() = settings;
    const IxExportHost &host = IxExportHostSlot.Get();
    // Without the host nothing is written: that must not pass for an export.
    return host.exportPdf ? host.exportPdf(document, settings) : IxErr::PDF_CREATE;
}

void IxExportUtils::GetLastPdfExportText(ZTWString &out) {
    const IxExportHost &host = IxExportHostSlot.Get();
    if (host.getLastPdfExportText)
        host.getLastPdfExportText(out);
    else
        out.Empty();
}

double IxExportUtils::GetLastPdfBleedLeft() {
    const IxExportHost &host = IxExportHostSlot.Get();
    return host.getLastPdfBleedLeft ? host.getLastPdfBleedLeft() : 0.0;
}

double IxExportUtils::GetLastPdfBleedTop() {
    const IxExportHost &host = IxExportHostSlot.Get();
    return host.getLastPdfBleedTop ? host.getLastPdfBleedTop() : 0.0;
}

int32_t IxExportUtils::EnsurePdfStyle(const ZTWString &name) {
    const IxExportHost &host = IxExportHostSlot.Get();
    return host.ensurePdfStyle ? host.ensurePdfStyle(name) : IxErr::PDF_CREATE_STYLE;
}

int32_t IxExportUtils::HasPdfStyle(const ZTWString &name) {
    const IxExportHost &host = IxExportHostSlot.Get();
    return host.hasPdfStyle ? host.hasPdfStyle(name) : 0;
}

// Returned by value, so a later export does not alter what the caller holds.
IxPdfExportSettings IxExportUtils::GetLastPdfExportSettings() {
    return ix_export_utils::LastPdfSettings();
}

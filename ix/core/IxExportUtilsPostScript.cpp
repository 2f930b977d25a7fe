/*
 * Runs the PostScript export through the host slot and keeps its last settings in IxSettings(),
 * not in a static of its own as the PDF export does.
 */
#include "ix/core/IxExportUtils.h"

#include "ix/core/IxTexts.h"
#include "ix/objects/IxSessionSettings.h"

IxPsExportSettings IxExportUtils::GetLastPsExportSettings() {
    return IxSettings().lastPsExport;
}

int32_t IxExportUtils::ExportPostScript(const IxUIDRef &document, const IxPsExportSettings &settings) {
    // The settings must be in place before the host prints, since the print hooks read them.
    SetLastPsExportSettings(settings);
    const IxExportHost &host = IxExportHostSlot.Get();
    return host.exportPostScript ? host.exportPostScript(document, settings) : IxErr::POSTSCRIPT_CREATE;
}

void IxExportUtils::SetLastPsExportSettings(const IxPsExportSettings &settings) {
    IxSettings().lastPsExport = settings;
}

#include "ix/core/IxExportUtils.h"

#include "ix/core/IxTexts.h"

namespace ix_export_utils_post_script {

IxPsExportSettings &Last() {
    static IxPsExportSettings last;
    return last;
}

} // namespace ix_export_utils_post_script

IxPsExportSettings IxExportUtils::GetLastPsExportSettings() {
    return ix_export_utils_post_script::Last();
}

int32_t IxExportUtils::ExportPostScript(const IxUIDRef &document, const IxPsExportSettings &settings) {
    SetLastPsExportSettings(settings);
    const IxExportHost &host = IxExportHostSlot.Get();
    return host.exportPostScript ? host.exportPostScript(document, settings) : IxErr::POSTSCRIPT_CREATE;
}

void IxExportUtils::SetLastPsExportSettings(const IxPsExportSettings &settings) {
    ix_export_utils_post_script::Last() = settings;
}

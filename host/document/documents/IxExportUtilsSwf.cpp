// The framework's SWF export and the export results it reports, over the host side.
#include "host/document/documents/InExportUtils.h"
#include "ix/core/IxExportUtils.h"

namespace ix_export_utils_swf {

IxSwfExportSettings &LastSettings() {
    static IxSwfExportSettings settings;
    return settings;
}

} // namespace ix_export_utils_swf

int32_t IxExportUtils::ExportSwf(const IxUIDRef &document, const IxSwfExportSettings &settings) {
    ix_export_utils_swf::LastSettings() = settings;
    // The target is not deleted here: the host side replaces it only with a file written now.
    return InExportUtils::ExportSwf(document, settings);
}

const IxSwfExportSettings &IxExportUtils::GetLastSwfExportSettings() {
    return ix_export_utils_swf::LastSettings();
}

double IxExportUtils::GetExportBleedLeft() {
    return InExportUtils::GetExportBleedLeft();
}

double IxExportUtils::GetExportBleedTop() {
    return InExportUtils::GetExportBleedTop();
}

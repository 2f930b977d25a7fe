// The framework's SWF export and the export bleed it reports, over the host's side.
#include "ix/core/IxExportUtils.h"

#include "ix/core/IxTexts.h"

constinit ZTHookSlot<IxSwfExportHost> IxSwfExportHostSlot("IxSwfExportHostSlot");

namespace ix_export_utils_swf {

IxSwfExportSettings &LastSettings() {
    static IxSwfExportSettings settings;
    return settings;
}

} // namespace ix_export_utils_swf

int32_t IxExportUtils::ExportSwf(const IxUIDRef &document, const IxSwfExportSettings &settings) {
    ix_export_utils_swf::LastSettings() = settings;
    // The target is not deleted here: the host side replaces it only with a file written now.
    const IxSwfExportHost &host = IxSwfExportHostSlot.Get();
    return host.exportSwf ? host.exportSwf(document, settings) : IxErr::SWF_CREATE;
}

const IxSwfExportSettings &IxExportUtils::GetLastSwfExportSettings() {
    return ix_export_utils_swf::LastSettings();
}

double IxExportUtils::GetExportBleedLeft() {
    const IxSwfExportHost &host = IxSwfExportHostSlot.Get();
    return host.getExportBleedLeft ? host.getExportBleedLeft() : 0.0;
}

double IxExportUtils::GetExportBleedTop() {
    const IxSwfExportHost &host = IxSwfExportHostSlot.Get();
    return host.getExportBleedTop ? host.getExportBleedTop() : 0.0;
}

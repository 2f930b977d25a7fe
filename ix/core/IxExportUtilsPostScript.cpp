#include "ix/core/IxExportUtils.h"

namespace ix_export_utils_post_script {

IxPsExportSettings &Last() {
    static IxPsExportSettings last;
    return last;
}

} // namespace ix_export_utils_post_script

IxPsExportSettings IxExportUtils::GetLastPsExportSettings() {
    return ix_export_utils_post_script::Last();
}

void IxExportUtils::SetLastPsExportSettings(const IxPsExportSettings &settings) {
    ix_export_utils_post_script::Last() = settings;
}

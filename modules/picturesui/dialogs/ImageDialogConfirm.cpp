#include "modules/picturesui/dialogs/ImageDialogConfirm.h"

#include "modules/picturesui/dialogs/ImageDataRules.h"

namespace vesk::modPict {

int32_t ConfirmImageDialog(int32_t mode, int32_t readOnly, ImageDialogSteps &steps) {
    // Viewing is chosen exactly when the user may not edit the asset.
    if (mode == kModeView)
        return 0;
    if (const int32_t rc = steps.StoreToRow())
        return rc;
    if (readOnly)
        return steps.Commit();
    if (const int32_t rc = steps.StoreUserFields())
        return rc;
    if (const int32_t rc = steps.SaveAssignments())
        return rc;
    if (const int32_t rc = steps.SaveWorkflow())
        return rc;
    if (const int32_t rc = steps.Commit())
        return rc;
    if (mode == kModeImport || mode == kModeCopy)
        return steps.RememberDefaults();
    if (mode == kModeEdit)
        return steps.SetImageWorkflow();
    return 0;
}

} // namespace vesk::modPict

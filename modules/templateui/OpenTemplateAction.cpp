/*
 * Runs the dialog on a copy of the caller's job and copies it back only after OK or when the
 * dialog changed the job's action; otherwise the caller's job stays untouched.
 */
#include "modules/templateui/OpenTemplateAction.h"

#include "app/contracts/DocParam.h"
#include "app/core/ModVgbPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "modules/templateui/DlgOpenVgb.h"

int32_t RunOpenTemplateDialog(IModuleApp &app, DocParam &job) {
    ModVgbPtr templates;
    DlgOpenVgb dialog(app.GetDataModelFactory(), templates.Get());
    dialog.Job() = job;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId() && dialog.Job()._nAction == job._nAction)
        return ZTErr::CMDCANC;
    job = dialog.Job();
    return 0;
}

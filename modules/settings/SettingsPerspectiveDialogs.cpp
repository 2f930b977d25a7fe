/*
 * Wraps two modal dialogs as plain functions and hands them out in a table of function pointers,
 * so that the callers need not know the dialog classes. Both keep error and answer apart: the
 * return value is the error code, and ok becomes 1 only after OK. A cancelled dialog therefore
 * gives 0 with ok still 0.
 */
#include "modules/settings/SettingsPerspectiveDialogs.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/uicData.h"
#include "modules/settings/DlgColumnConfig.h"
#include "modules/settings/DlgEditPaletteSet.h"

namespace settings_perspective_dialogs {

int32_t ConfigureColumns(IModuleApp &, MCDataBas2 &model, IxViewConfig *view, int32_t mode, int32_t &ok) {
    ok = 0;
    DlgColumnConfig dialog;
    dialog.Setup(&model, view, mode);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    ok = dialog.GetResult() == dialog.GetOkButtonId() ? 1 : 0;
    return 0;
}

int32_t EditPaletteSet(IModuleApp &app, const uicKeyObj &key, int32_t paletteId, uicData &row, int32_t &ok) {
    ok = 0;
    // The row goes into Setup as the starting state and is overwritten only after OK.
    DlgEditPaletteSet editor(dynamic_cast<IModuleApp *>(&app));
    // Opened for one palette the name is not edited, so no other name can clash.
    int32_t rc = editor.Setup(key, row, LBArray2(), paletteId);
    if (rc == 0)
        rc = editor.DoModal();
    if (rc != 0 || editor.GetResult() != editor.GetOkButtonId())
        return rc;
    // Assigning the row yields an error code, so ok is set only when the copy succeeded.
    if ((rc = (row = editor.GetRow())) == 0)
        ok = 1;
    return rc;
}

} // namespace settings_perspective_dialogs

PalettePerspectiveDialogs SettingsPerspectiveDialogs() {
    PalettePerspectiveDialogs dialogs{};
    dialogs.configureColumns = &settings_perspective_dialogs::ConfigureColumns;
    dialogs.editPaletteSet = &settings_perspective_dialogs::EditPaletteSet;
    return dialogs;
}

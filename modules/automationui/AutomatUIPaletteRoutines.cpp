/*
 * Supplies the makers of the automation palettes and the settings dialog as tables of function
 * pointers. EditSettings runs the dialog modally and reports OK separately from errors, while
 * ShowAutomationConfigDialog reaches it through the hook slot, so the slot has to be filled first.
 */
#include "modules/automationui/AutomatUIPaletteRoutines.h"

#include "ix/core/IxAlert.h"
#include "modules/automation/AutoSettings.h"
#include "modules/automationui/DlgAutomatConfig.h"
#include "modules/automationui/PalAutomatJobs.h"
#include "modules/automationui/PalAutomatLog.h"
#include "modules/settings/DlgConfig.h"

namespace automat_ui_palette_routines {

int32_t EditSettings(AutoSettings &settings, ConfigData *config, int32_t mode, int32_t &ok) {
    ok = 0;
    DlgAutomatConfig dialog;
    if (const int32_t rc = dialog.Init(settings, config, mode); rc != 0)
        return rc;
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    ok = 1;
    // Here ok is already 1, so a caller must test the returned error before trusting ok.
    return dialog.GetSettings(settings);
}

} // namespace automat_ui_palette_routines

ModAutomatOldUIPalettes AutomatUIPaletteRoutines() {
    ModAutomatOldUIPalettes routines;
    routines.createLogPalette = CreateAutomatLogPalette;
    routines.createJobsPalette = CreateAutomatJobsPalette;
    routines.editSettings = automat_ui_palette_routines::EditSettings;
    return routines;
}

int32_t ShowAutomationConfigDialog(IModuleApp &, ConfigData *settings) {
    const ModAutomatOldUIPalettes &routines = ModAutomatOldUIPalettesSlot.Get();
    if (!routines.editSettings)
        return 0;
    // These settings start fresh and end with this call; what the folder page writes into the
    // ConfigData record stays.
    AutoSettings automation;
    int32_t ok = 0;
    if (const int32_t rc = routines.editSettings(automation, settings, 1, ok)) {
        IxErrorAlert(rc);
        return 0;
    }
    return ok ? 1 : 0;
}

ModVeskLayoutAppUIDialogs AutomationUiDialogs() {
    ModVeskLayoutAppUIDialogs dialogs = SettingsUiDialogs();
    dialogs.showAutomationSettings = &ShowAutomationConfigDialog;
    return dialogs;
}

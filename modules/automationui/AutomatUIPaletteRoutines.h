// The automation palettes and the settings dialog as the automation's user-interface module
// reaches them: their makers, given to the module at start-up.
#pragma once

#include "app/core/ModVeskLayoutAppUIHost.h"
#include "modules/automation/ModAutomatOldUIHooks.h"

// The routines of the hook slot.
ModAutomatOldUIPalettes AutomatUIPaletteRoutines();

// The application's dialogs: the settings module's, with the automation's settings dialog (its
// folder tab over fresh automation settings) for automation mode.
ModVeskLayoutAppUIDialogs AutomationUiDialogs();
// That dialog: 1 for OK, else 0; a dialog that cannot run is shown as an error.
[[nodiscard]] int32_t ShowAutomationConfigDialog(IModuleApp &app, ConfigData *settings);

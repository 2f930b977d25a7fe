// What the application's user-interface module runs but the common user interface above the
// application core builds: the login and settings dialogs and the preview palettes. Each is a
// start-up slot; while it is empty there is no such dialog or palette (the interactive login then
// answers "no dialog").
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/core/IxAlert.h"

#include <cstdint>

class ConfigData;
class ConfigW;
class IModuleApp;
class VeskLayoutAppImpl;
class ZTDatabaseConfig;
class uicKeyObj;

struct ModVeskLayoutAppUIDialogs {
    // Each runs its dialog modally: 1 when it ended with OK, else 0.
    // The login dialog with the INI and the database configuration; the debug option is on when
    // the debug palette exists.
    int32_t (*showLogin)(VeskLayoutAppImpl &app, ConfigW *ini, ZTDatabaseConfig *config, int32_t debugOption);
    // The settings dialog opened on the page of that id.
    int32_t (*showSettings)(IModuleApp &app, ConfigData *settings, int32_t page);
    // The automation settings dialog, with fresh automation settings.
    int32_t (*showAutomationSettings)(IModuleApp &app, ConfigData *settings);
    // The palette sets of the database with the one in force marked; its result is the modal
    // run's.
    int32_t (*showPaletteSets)(IModuleApp &app, const uicKeyObj &current);
    // The error dialog that answers the framework's alerts while the module runs.
    IxAlertHook errorAlert;
};

struct ModVeskLayoutAppUIPalettes {
    // Makes preview palette `number` (0 to 9) for the application: 0, 0x70019 when memory ran out,
    // else the palette's creation error.
    int32_t (*createPreview)(VeskLayoutAppImpl &app, int32_t number);
    // Makes the text-XML palette, with the same answers.
    int32_t (*createTextXmlContent)(VeskLayoutAppImpl &app);
    // Resets preview palette `number` when it exists.
    void (*resetPreview)(int32_t number);
    // 1 when the debug palette exists.
    int32_t (*debugPaletteExists)();
};

extern ZTHookSlot<ModVeskLayoutAppUIDialogs> ModVeskLayoutAppUIDialogsSlot;
extern ZTHookSlot<ModVeskLayoutAppUIPalettes> ModVeskLayoutAppUIPalettesSlot;

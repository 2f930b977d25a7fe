// The application's user-interface module (id 1001) as the login, the administration settings
// and the current-context module call it: the login dialog, the settings dialogs and the palette
// sets.
#pragma once

#include <cstdint>

class ConfigW;
class IxPaletteSetConfig;
class ZTDatabaseConfig;
class uicKeyObj;
class ConfigData;

class IModVeskLayoutAppUI {
public:
    virtual ~IModVeskLayoutAppUI() = default;

    // The login dialog: 1 when the user logged in through it, 0 when cancelled or no dialog.
    [[nodiscard]] virtual int32_t ShowLoginDialog(ConfigW *ini, ZTDatabaseConfig *databases) = 0;
    // The settings dialog (the automation settings dialog in automation mode) on the settings
    // module's record; 1 when it ended with OK, else 0.
    [[nodiscard]] virtual int32_t ShowSettingsDialog(ConfigData *settings) = 0;
    // The palette set of the key into config: the plug-in's own for key 0, else the stored one.
    [[nodiscard]] virtual int32_t LoadPaletteSet(const uicKeyObj &key, IxPaletteSetConfig &config) = 0;
};

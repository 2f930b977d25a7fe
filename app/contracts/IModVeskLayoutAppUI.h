// What other subsystems ask of the application's user-interface module (module id 1001): the
// login dialog and the settings dialogs.
//
// The smallest form the login needs; the module's own work completes it.
#pragma once

#include <cstdint>

class ZTConfig;
class ZTDatabaseConfig;
struct ConfigData;

class IModVeskLayoutAppUI {
public:
    virtual ~IModVeskLayoutAppUI() = default;
    // The login dialog: 1 when the user logged in through it, 0 when cancelled or no dialog.
    [[nodiscard]] virtual int32_t ShowLoginDialog(ZTConfig *ini, ZTDatabaseConfig *databases) = 0;
    // The settings dialog (the automation settings dialog in automation mode) on the settings:
    // 1 when confirmed, 0 when cancelled.
    [[nodiscard]] virtual int32_t ShowSettingsDialog(ConfigData *settings) = 0;
};

// What other subsystems ask of the configuration module (module id 1013): its settings record,
// read from the INI once, with the file-access list of the central configuration kept current,
// and written back.
#pragma once

#include "app/contracts/ConfigData.h"

#include <cstdint>

class IxPallete;
class ZTConfig;
class ZTDatabaseConfig;

class IModConfig {
public:
    // The database configuration's file in the user's folder of the application data, read when
    // the settings name no configuration service.
    static constexpr const char16_t *kDatabaseConfigFile = u"vesk-db-config.xml";

    virtual ~IModConfig() = default;
    // The record; null before the module's initialisation.
    virtual ConfigData *GetConfigData() = 0;
    // Refreshes the file-access list (when logged in) and the connection's index in it (with a
    // database configuration), reads the INI the first time it is given one, and returns the
    // record (null when there is none).
    virtual ConfigData *LoadSettings(ZTConfig *ini, ZTDatabaseConfig *databases) = 0;
    // Writes the record into the INI and sets the file manager up again from it; the first
    // failure of the write, the central configuration, the parameters or the set-up.
    [[nodiscard]] virtual int32_t SaveSettings(ZTConfig *ini, ZTDatabaseConfig *databases) = 0;
    // Reads the record from the INI again; 0 without a record or an INI.
    [[nodiscard]] virtual int32_t ReadSettings(ZTConfig *ini, ZTDatabaseConfig *databases) = 0;
    // The highlight tab of the settings dialog made for another dialog (its window id), with the
    // title text, working on the record; the caller owns it. Null when it cannot be made.
    virtual IxPallete *MakeHighlightTab(int32_t ownerWindowId, int32_t titleTextId, ConfigData *data) {
        (void)ownerWindowId;
        (void)titleTextId;
        (void)data;
        return nullptr;
    }
};

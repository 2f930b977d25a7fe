// The settings module (id 1013) as the application core calls it.
#pragma once

#include <cstdint>

class ConfigData;
class ConfigW;
class ZTDatabaseConfig;

class IModConfig {
public:
    virtual ~IModConfig() = default;

    // The settings record, read from the INI the first time; null when there is none.
    virtual ConfigData *LoadSettings(ConfigW &ini, const ZTDatabaseConfig *databaseConfig) = 0;
    // Writes the settings.
    [[nodiscard]] virtual int32_t SaveSettings(ConfigW &ini, const ZTDatabaseConfig *databaseConfig) = 0;
};

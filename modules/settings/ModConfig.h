// The configuration module: the user's local settings, read from the INI, and where the
// database configuration comes from. So far what the login and the Java VM ask of it.
#pragma once

#include "app/contracts/IModConfig.h"
#include "app/core/ModVeskLayoutBase.h"

#include <memory>

class ModConfig : public ModVeskLayoutBase, public IModConfig {
public:
    static constexpr int32_t kModuleId = 1013;
    // The database configuration's file in the user's folder of the application data.
    static constexpr const char16_t *kDatabaseConfigFile = u"vesk-db-config.xml";

    ModConfig() : ModVeskLayoutBase(kModuleId) {}

    ConfigData *GetSettings() override { return m_settings.get(); }
    // "General": "CachePath" (a Windows path), "CacheLimit", "CacheDays", "JNI_MemorySize";
    // the database configuration is the profile's file.
    ConfigData *LoadSettings(ZTConfig *ini, ZTDatabaseConfig *databases) override;
    [[nodiscard]] int32_t SaveSettings(ZTConfig *ini, ZTDatabaseConfig *databases) override;

private:
    std::unique_ptr<ConfigData> m_settings;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModConfig();

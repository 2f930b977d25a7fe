// The configuration module's contract answering as a module with no settings record: nothing to
// load, save or read. A test double derives from it and overrides what its test looks at; one that
// answers a record overrides GetConfigData, and the load hands back the same record.
#pragma once

#include "app/contracts/IModConfig.h"

#include <cstdint>

namespace testsupport {

class ConfigModuleDouble : public IModConfig {
public:
    ConfigData *GetConfigData() override { return nullptr; }
    ConfigData *LoadSettings(ZTConfig *, ZTDatabaseConfig *) override { return GetConfigData(); }
    int32_t SaveSettings(ZTConfig *, ZTDatabaseConfig *) override { return 0; }
    int32_t ReadSettings(ZTConfig *, ZTDatabaseConfig *) override { return 0; }
};

} // namespace testsupport

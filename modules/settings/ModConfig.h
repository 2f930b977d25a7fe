// The settings module: owns the user's settings record, reads it from the INI once, keeps the
// file-access list of the central configuration and the connection's entry in it current, and
// writes the record back.
#pragma once

#include "app/contracts/IModConfig.h"
#include "app/core/ModVeskLayoutBase.h"

#include <memory>

class ModConfig : public ModVeskLayoutBase, public IModConfig {
public:
    static constexpr int32_t kModuleId = 1013;

    ModConfig() : ModVeskLayoutBase(kModuleId) {}

    // Creates the record and reads it from the application's INI; 0x70019 when the record cannot
    // be made.
    [[nodiscard]] int32_t Init() override;
    // Loading the module states refreshes the file-access data only; saving them writes the
    // record.
    void LoadState(ConfigW &ini) override;
    void SaveState(ConfigW &ini) override;

    ConfigData *GetConfigData() override { return m_data.get(); }
    ConfigData *LoadSettings(ZTConfig *ini, ZTDatabaseConfig *databases) override;
    [[nodiscard]] int32_t SaveSettings(ZTConfig *ini, ZTDatabaseConfig *databases) override;
    [[nodiscard]] int32_t ReadSettings(ZTConfig *ini, ZTDatabaseConfig *databases) override;
    IxPallete *MakeHighlightTab(int32_t ownerWindowId, int32_t titleTextId, ConfigData *data) override;

private:
    void ReadFileAccessList();
    void FindFileAccessIndex(ZTDatabaseConfig &databases);

    std::unique_ptr<ConfigData> m_data;
    bool m_readDone = false;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModConfig();

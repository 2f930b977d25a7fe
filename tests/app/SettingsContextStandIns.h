// The settings and context modules as the application core calls them through their contracts:
// a settings record the test fills, and a context that keeps the language and palette set it is
// given and notes each call.
#pragma once

#include "app/contracts/IModConfig.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModVeskLayoutBase.h"
#include "datamodel/uicData.h"
#include "modules/context/ModContext.h"
#include "tests/support/ConfigModuleDouble.h"

#include <cstdint>
#include <string>
#include <vector>

namespace apptest {

class StandInConfig : public ModVeskLayoutBase, public testsupport::ConfigModuleDouble {
public:
    StandInConfig() : ModVeskLayoutBase(1013) {}

    ConfigData *GetConfigData() override { return withSettings ? &settings : nullptr; }
    ConfigData *LoadSettings(ZTConfig *, ZTDatabaseConfig *) override {
        ++loads;
        return GetConfigData();
    }
    int32_t SaveSettings(ZTConfig *, ZTDatabaseConfig *) override {
        ++saves;
        return 0;
    }

    ConfigData settings;
    bool withSettings = true;
    int32_t loads = 0;
    int32_t saves = 0;
};

// The context module with its language and palette set kept as given, each call noted.
class StandInContext : public ModContext {
public:
    void GetLanguage(LanguageContext &out) const override { out = language; }
    void SetLanguage(const LanguageContext &in) override {
        language = in;
        calls.push_back("language " + std::to_string(in.m_contentLanguage.lankeyi) + " " +
                        std::to_string(in.m_languageCode));
    }
    const uicKeyObj &GetPaletteSet() const override { return paletteSet; }
    int32_t SetPaletteSet(const uicKeyObj &key, int32_t flag) override {
        paletteSet.uickeyi = key.uickeyi;
        calls.push_back("palette set " + std::to_string(key.uickeyi) + " " + std::to_string(flag));
        return paletteSetResult;
    }

    LanguageContext language;
    uicKeyObj paletteSet;
    int32_t paletteSetResult = 0;
    std::vector<std::string> calls;
};

} // namespace apptest

// The settings and context modules as the application core calls them through their contracts:
// a settings record the test fills, and a context that keeps the language and palette set it is
// given and notes each call.
#pragma once

#include "app/contracts/IModConfig.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModVeskLayoutBase.h"
#include "datamodel/uicData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace apptest {

class StandInConfig : public ModVeskLayoutBase, public IModConfig {
public:
    StandInConfig() : ModVeskLayoutBase(1013) {}

    ConfigData *GetConfigData() override { return withSettings ? &settings : nullptr; }
    ConfigData *LoadSettings(ZTConfig *, ZTDatabaseConfig *) override {
        ++loads;
        return GetConfigData();
    }
    int32_t SaveSettings(ZTConfig *, ZTDatabaseConfig *) override { return 0; }
    int32_t ReadSettings(ZTConfig *, ZTDatabaseConfig *) override { return 0; }

    ConfigData settings;
    bool withSettings = true;
    int32_t loads = 0;
};

class StandInContext : public ModVeskLayoutBase, public IModContext {
public:
    StandInContext() : ModVeskLayoutBase(1015) {}

    void SetDocument(const dvfKeyObj &, const kavKeyObj &) override {}
    void GetProducts(ZTObjArr &) const override {}
    void SetProducts(const ZTObjArr &) override {}
    void GetLanguage(LanguageContext &out) const override { out = language; }
    void SetLanguage(const LanguageContext &in) override {
        language = in;
        calls.push_back("language " + std::to_string(in.contentLanguage.lankeyi) + " " +
                        std::to_string(in.languageCode));
    }
    void GetPaletteSet(uicKeyObj &out) const override { out.uickeyi = paletteSet.uickeyi; }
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

#include "modules/settings/ModConfig.h"

#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"

#include <new>
#include <string>

namespace mod_config {

constexpr const char *kSection = "General";

} // namespace mod_config

using namespace mod_config;

ConfigData *ModConfig::LoadSettings(ZTConfig *ini, ZTDatabaseConfig *) {
    if (!ini)
        return nullptr;
    auto settings = std::make_unique<ConfigData>();
    settings->configurationLocation = ZTWString(kDatabaseConfigFile);
    ini->m_section = kSection;
    ZTString cache;
    ini->GetString("CachePath", cache, "");
    if (cache.GetLength() > 0)
        ZTDiscard(settings->cachePath.SetPath(ZTStringToWide(cache, 0), ZTWPath::PLATFORM_PATH_TYPE),
                  "a path that does not parse stays empty, which the login treats as no cache folder");
    int32_t number = 0;
    ini->GetLong("CacheLimit", number, 0);
    settings->cacheLimit = number;
    ini->GetLong("CacheDays", number, 0);
    settings->cacheDays = static_cast<int16_t>(number);
    ini->GetLong("JNI_MemorySize", number, 0);
    settings->jniMemorySize = number;
    m_settings = std::move(settings);
    return m_settings.get();
}

int32_t ModConfig::SaveSettings(ZTConfig *ini, ZTDatabaseConfig *) {
    if (!ini || !m_settings)
        return ZTErr::FCH_NO_CONFIG;
    ini->m_section = kSection;
    const ZTString cache = ZTWideToString(m_settings->cachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
    if (ini->SetString("CachePath", cache.GetText()) == 0)
        return ZTErr::FILE_IOERR;
    return 0;
}

ModVeskLayoutBase *MakeModConfig() {
    return new (std::nothrow) ModConfig;
}

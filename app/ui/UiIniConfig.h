// The application's 8-bit INI seen as the configuration the windows keep their settings in: the
// section named by a window's class name, keys and values in the library's default code page.
#pragma once

#include "base/io/config/ZTWConfig.h"

#include <cstdint>

class ZTConfig;

class UiIniConfig : public ZTWConfig {
public:
    // The INI is not owned.
    explicit UiIniConfig(ZTConfig &ini) : m_ini(ini) {}

    // Listings are not offered: windows read and write their own keys.
    [[nodiscard]] int32_t GetSections(ZTWStrArr &out) override;
    [[nodiscard]] int32_t GetEntries(const ZTWString &section, ZTWStrArr &keys, ZTWStrArr &values) override;
    [[nodiscard]] int32_t GetKeys(const ZTWString &section, ZTWStrArr &keys) override;
    using ZTWConfig::GetString;
    // Non-zero when the key has a value.
    [[nodiscard]] int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override;
    // 0, or 0x70019 when the INI did not take the value.
    [[nodiscard]] int32_t SetString(const ZTWString &key, const ZTWString &value) override;

private:
    void UseSection();

    ZTConfig &m_ini;
};

// The maker the application core asks for its windows' view of the INI.
ZTWConfig *MakeUiIniConfig(ZTConfig &ini);
// The running application's INI as the windows keep their settings in it; null without an
// application or an INI.
ZTWConfig *ApplicationUiConfig();

#include "app/ui/UiIniConfig.h"

#include "app/core/VeskLayoutAppImpl.h"

#include "base/core/misc/ZTConfig.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/container/ZTWStrArr.h"
#include "ix/core/IxPlugin.h"

#include <new>

int32_t UiIniConfig::GetSections(ZTWStrArr &out) {
    (void)out;
    return 0;
}

int32_t UiIniConfig::GetEntries(const ZTWString &section, ZTWStrArr &keys, ZTWStrArr &values) {
    (void)section;
    (void)keys;
    (void)values;
    return 0;
}

int32_t UiIniConfig::GetKeys(const ZTWString &section, ZTWStrArr &keys) {
    (void)section;
    (void)keys;
    return 0;
}

void UiIniConfig::UseSection() {
    m_ini.m_section = ZTWideToString(GetSection(), 0);
}

int32_t UiIniConfig::GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) {
    UseSection();
    ZTString value;
    const ZTString name = ZTWideToString(key, 0);
    const int32_t found = m_ini.GetString(name.GetText(), value, nullptr);
    if (found <= 0 || value.IsEmpty()) {
        out = ZTWString(fallback ? fallback : u"");
        return 0;
    }
    out = ZTStringToWide(value, 0);
    return 1;
}

int32_t UiIniConfig::SetString(const ZTWString &key, const ZTWString &value) {
    UseSection();
    const ZTString name = ZTWideToString(key, 0);
    const ZTString text = ZTWideToString(value, 0);
    return m_ini.SetString(name.GetText(), text.GetText()) ? 0 : ZTErr::ALLOCERR;
}

ZTWConfig *MakeUiIniConfig(ZTConfig &ini) {
    return new (std::nothrow) UiIniConfig(ini);
}

ZTWConfig *ApplicationUiConfig() {
    auto *app = dynamic_cast<VeskLayoutAppImpl *>(IxPlugin::Get());
    return app ? app->GetUiConfig() : nullptr;
}
